// Where the installed programs find their files: the character order table
// lives in Data/ beside the executable, for the window and the command alike;
// the command's message catalogues live in the prefix's share/locale.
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

// Where the message catalogues of a program directory are (the folder that
// holds zh_CN/LC_MESSAGES/lorvane-sort.mo): locale/ beside the program in
// the build tree, where the build puts them; else share/locale of the
// installed prefix, two levels up from lib/lorvane/.
std::filesystem::path LocaleDirectoryIn(
    const std::filesystem::path& program_directory);

}  // namespace lorvane

#endif  // LORVANE_LAYOUT_INSTALL_LAYOUT_H_
