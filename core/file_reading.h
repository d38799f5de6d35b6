// Reading a whole file, for the table loader, the command's input and the
// window's dropped files, and telling the user what the system said when
// the file cannot be read: not found, a directory, not a regular file,
// permission denied, or the system's own words.
#ifndef LORVANE_CORE_FILE_READING_H_
#define LORVANE_CORE_FILE_READING_H_

#include <filesystem>
#include <string>

namespace lorvane {

// Why a file could not be read.
enum class FileFault {
  kNone,          // the file was read
  kNotFound,      // no such file, or a folder on the way is missing
  kDirectory,     // a directory, not a file
  kNotRegular,    // a device, a pipe or a socket where a file must be
  kNoPermission,  // the user may not read it
  kOther,         // anything else the system reported (see error_number)
};

struct FileRead {
  std::string bytes;  // the whole file; empty on a fault
  FileFault fault = FileFault::kNone;
  int error_number = 0;  // errno for kOther
};

// What the reader takes besides regular files.
enum class FileKinds {
  kRegularOnly,  // a device, pipe or socket is kNotRegular, and never opened
  kStreamsToo,   // also a pipe or device, read to its end: "<(command)"
};

// Reads `file` whole. A directory is always a fault.
FileRead ReadWholeFile(const std::filesystem::path& file, FileKinds kinds);

// The fault in a few words, lower case, for "cannot read X: ..." messages:
// "no such file", "a directory, not a file", ...; empty for kNone.
std::string FaultText(const FileRead& read);
// The same in Chinese, as a clause without a final full stop:
// "找不到这个文件", "这是一个文件夹，不是文件", ...
std::string FaultTextChinese(const FileRead& read);

}  // namespace lorvane

#endif  // LORVANE_CORE_FILE_READING_H_
