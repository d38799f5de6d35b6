/*
 * Resolves the running program's directory and derives from it the character table path and the
 * message catalogue folder, preferring a locale folder beside the program over the prefix's
 * share/locale.
 */
#include "layout/install_layout.h"

#include <system_error>

namespace lorvane {

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path exe =
      std::filesystem::canonical("/proc/self/exe", error);
  // If /proc/self/exe cannot be resolved, the current directory is used instead, without throwing.
  return error ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path TableFileIn(
    const std::filesystem::path& program_directory) {
  return program_directory / "Data" / "NameIndex1.txt";
}

std::filesystem::path LocaleDirectoryIn(
    const std::filesystem::path& program_directory) {
  std::error_code error;
  std::filesystem::path beside = program_directory / "locale";
  // If the check fails, error is set instead of throwing, and the share/locale path is used.
  if (std::filesystem::is_directory(beside, error)) return beside;
  return (program_directory / ".." / ".." / "share" / "locale")
      .lexically_normal();
}

}  // namespace lorvane
