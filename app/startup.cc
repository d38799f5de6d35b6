#include "app/startup.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <filesystem>
#include <new>

#include "app/app_name.h"
#include "core/display_text.h"
#include "core/failure.h"
#include "layout/install_layout.h"

namespace lorvane {

QString AppPathOf(const QString& directory) {
  if (directory.endsWith(u'/')) return directory;
  return directory + u'/';
}

QString DataFilePathOf(const QString& app_path) {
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
  if (!IsOrdinaryFile(DataFilePathOf(app_path))) {
    show_message(nullptr, {Message::Icon::kNone, kApplicationName,
                           "找不到排序数据库文件，无法正常运行！"});
    return nullptr;
  }
  auto form = std::make_unique<Form1>(app_path);
  form->SetMessageHook(show_message);
  QString problem;
  try {
    form->Load();
    return form;
  } catch (const Failure& failure) {
    problem = QString::fromStdString(failure.chinese());
  } catch (const std::bad_alloc&) {
    problem = "内存不足。";
  } catch (const std::exception& failure) {
    problem =
        "意外错误：" + QString::fromStdString(EscapedForDisplay(
                           QString::fromUtf8(failure.what()).toStdU16String()));
  }
  // The window was never shown: it goes away without a trace.
  show_message(nullptr,
               {Message::Icon::kCritical, kApplicationName,
                "无法载入排序数据库文件，程序无法运行。\n\n" + problem});
  return nullptr;
}

}  // namespace lorvane
