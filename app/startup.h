// Start-up: the program directory, the check that the character order table
// is there, and the loaded main window. Kept apart from main() so tests can
// run it on a folder of their own.
#ifndef LORVANE_APP_STARTUP_H_
#define LORVANE_APP_STARTUP_H_

#include <QString>
#include <memory>

#include "app/form1.h"
#include "app/message_box.h"

namespace lorvane {

// The program directory `directory` with one trailing "/"; a root directory,
// which already ends in one, gets no second.
QString AppPathOf(const QString& directory);

// The character order table of a program directory.
QString DataFilePathOf(const QString& app_path);

// True only for an existing ordinary file that is not hidden. A directory or a
// path through a missing folder is absent, never an error.
bool IsOrdinaryFile(const QString& path);

// Checks the table file, then creates the window and runs its load sequence.
// Returns the loaded window, not yet shown. Returns null after telling the
// user through `show_message`: "找不到排序数据库文件，无法正常运行！" and the
// path it was looked for at when the file is missing, or the failure (file,
// record, problem) when it does not load.
std::unique_ptr<Form1> OpenMainWindow(const QString& app_path,
                                      const MessageHook& show_message);

}  // namespace lorvane

#endif  // LORVANE_APP_STARTUP_H_
