/*
 * Turns a program directory into a loaded main window. AppPathOf gives the directory its trailing
 * slash. DataFilePathOf maps it through TableFileIn to the table's path, IsOrdinaryFile checks
 * that path, and OpenMainWindow chains the three. Each failure is reported through the caller's
 * message hook and ends in a null return, so a caller only has to test for null.
 */
#include "app/startup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "app/app_name.h"
#include "app/failure_text.h"
#include "layout/install_layout.h"

namespace lorvane {

QString AppPathOf(const QString& directory) {
  if (directory.endsWith(u'/')) return directory;
  return directory + u'/';
}

QString DataFilePathOf(const QString& app_path) {
  // encodeName turns the QString into the local file-name bytes that std::filesystem takes, and
  // decodeName turns the result back, so non-ASCII directory names survive the round trip.
  const std::filesystem::path table = TableFileIn(
      std::filesystem::path(QFile::encodeName(app_path).toStdString()));
  return QFile::decodeName(QByteArray::fromStdString(table.string()));
}

bool IsOrdinaryFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && !info.isHidden();
}

std::unique_ptr<Form1> OpenMainWindow(const QString& app_path,
                                      const MessageHook& show_message) {
  const QString table = DataFilePathOf(app_path);
  if (!IsOrdinaryFile(table)) {
    // The user, or whoever installed the program, is told where to put it.
    QString text = "找不到排序数据库文件，无法正常运行！\n\n查找的位置：" +
                   QDir::toNativeSeparators(table);
    // IsOrdinaryFile rejects folders as well as missing files, so this line tells the user which
    // of the two cases they hit.
    if (QFileInfo(table).isDir()) text += "\n那里是一个文件夹，不是文件。";
    show_message(nullptr, {Message::Icon::kNone, kApplicationName, text});
    return nullptr;
  }
  auto form = std::make_unique<Form1>(app_path);
  // The hook is set before Load, so any message Load shows goes through the caller's hook.
  form->SetMessageHook(show_message);
  QString problem;
  try {
    form->Load();
    return form;
  } catch (...) {
    problem = CurrentFailureText();
  }
  // The window was never shown: it goes away without a trace.
  show_message(nullptr,
               {Message::Icon::kCritical, kApplicationName,
                "无法载入排序数据库文件，程序无法运行。\n\n" + problem});
  return nullptr;
}

}  // namespace lorvane
