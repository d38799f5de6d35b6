/*
 * Reads a file whole with POSIX calls and sorts any failure into a FileFault. ReadWholeFile stats
 * the path, refuses directories and, when asked, anything not regular, then opens the file and
 * reads it in 64 KiB chunks to its end; Descriptor closes it on every return. FaultText and
 * FaultTextChinese turn the resulting FileRead into message clauses, using strerror of the saved
 * errno only for kOther.
 */
#include "core/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lorvane {
namespace {

FileRead Fault(FileFault fault, int error_number = 0) {
  FileRead read;
  read.fault = fault;
  read.error_number = error_number;
  return read;
}

// Only kOther keeps the errno; the named faults carry 0, so the message functions never look it up
// for them.
FileRead FaultOfErrno(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return Fault(FileFault::kNotFound);
    case EACCES:
    case EPERM:
      return Fault(FileFault::kNoPermission);
    case EISDIR:
      return Fault(FileFault::kDirectory);
    default:
      return Fault(FileFault::kOther, error_number);
  }
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file, FileKinds kinds) {
  // Looked at before it is opened: opening a pipe that nobody writes to
  // would wait for ever.
  struct stat info;
  // stat follows symbolic links, so a link to a regular file is treated as that file.
  if (::stat(file.c_str(), &info) != 0) return FaultOfErrno(errno);
  if (S_ISDIR(info.st_mode)) return Fault(FileFault::kDirectory);
  if (!S_ISREG(info.st_mode) && kinds == FileKinds::kRegularOnly) {
    return Fault(FileFault::kNotRegular);
  }
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FaultOfErrno(errno);
  FileRead read;
  if (S_ISREG(info.st_mode)) {
    // st_size only reserves room; a file that grows or shrinks while it is read still yields
    // exactly the bytes read.
    read.bytes.reserve(static_cast<size_t>(info.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A read cut short by a signal is retried instead of being reported.
      if (errno == EINTR) continue;
      // A failed read discards what was already read: the returned FileRead has empty bytes.
      return FaultOfErrno(errno);
    }
    read.bytes.append(buffer, static_cast<size_t>(n));
  }
  return read;
}

std::string FaultText(const FileRead& read) {
  switch (read.fault) {
    case FileFault::kNone:
      return {};
    case FileFault::kNotFound:
      return "no such file";
    case FileFault::kDirectory:
      return "a directory, not a file";
    case FileFault::kNotRegular:
      return "not a regular file";
    case FileFault::kNoPermission:
      return "permission denied";
    case FileFault::kOther:
      break;
  }
  return std::strerror(read.error_number);
}

std::string FaultTextChinese(const FileRead& read) {
  switch (read.fault) {
    case FileFault::kNone:
      return {};
    case FileFault::kNotFound:
      return "找不到这个文件";
    case FileFault::kDirectory:
      return "这是一个文件夹，不是文件";
    case FileFault::kNotRegular:
      return "这不是普通文件，而是设备、管道或套接字";
    case FileFault::kNoPermission:
      return "没有读取这个文件的权限";
    case FileFault::kOther:
      break;
  }
  // The system's words are English without its Chinese catalogue.
  return std::string("系统报告：") + std::strerror(read.error_number);
}

}  // namespace lorvane
