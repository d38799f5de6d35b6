// Start-up of the Lorvane window: finds the program directory, refuses to
// start without the character order table, and otherwise shows the window.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <memory>

#include "app/app_name.h"
#include "app/form1.h"
#include "app/message_box.h"
#include "app/qt_translations.h"
#include "app/startup.h"

namespace lorvane {
namespace {

int Main(QApplication& app) {
  // The executable's own directory, symbolic links resolved, so the table
  // is found beside the real program when started through bin/lorvane.
  const QString app_path = AppPathOf(QCoreApplication::applicationDirPath());
  std::unique_ptr<Form1> form = OpenMainWindow(app_path, ShowModalMessage);
  if (!form) return 1;
  form->ShowCentred();
  return app.exec();
}

}  // namespace
}  // namespace lorvane

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The name titles the start-up boxes. No display name: Qt would append it
  // to every window caption.
  QApplication::setApplicationName(lorvane::kApplicationName);
  QGuiApplication::setDesktopFileName("lorvane");
  // Without them the boxes still work, with Qt's English button words.
  lorvane::InstallQtTranslations(app);
  return lorvane::Main(app);
}
