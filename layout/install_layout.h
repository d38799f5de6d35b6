// Where the installed programs find their files: the character order table
// lives in Data/ beside the executable, for the window and the command alike.
#ifndef LORVANE_LAYOUT_INSTALL_LAYOUT_H_
#define LORVANE_LAYOUT_INSTALL_LAYOUT_H_

#include <filesystem>

namespace lorvane {

// The directory of the running executable, symbolic links resolved, so a
// program started through a link in bin/ finds the files beside the real
// one. The current directory when the system does not tell.
std::filesystem::path ProgramDirectory();

// The character order table of a program directory: Data/NameIndex1.txt.
std::filesystem::path TableFileIn(
    const std::filesystem::path& program_directory);

}  // namespace lorvane

#endif  // LORVANE_LAYOUT_INSTALL_LAYOUT_H_
