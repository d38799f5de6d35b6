/*
 * Checks ReadWholeFile on real paths in a temporary folder and under /dev, and the English and
 * Chinese texts that FaultText and FaultTextChinese give for each fault. kRegularOnly refuses a
 * device, while kStreamsToo accepts /dev/null. The permission case needs a reader without rights,
 * so as root it forks a child that drops to an ordinary user and reports the fault through its
 * exit status.
 */
#include "core/file_reading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace lorvane {
namespace {

TEST(ReadWholeFileTest, SaysWhatTheSystemSaid) {
  TempDir dir("file_reading");
  // The length argument keeps the NUL: 王 and 丁 are three UTF-8 bytes each, plus the NUL and CR LF,
  // nine in all.
  const std::string bytes("王\0丁\r\n", 9);
  dir.Write("names.txt", bytes);
  struct Case {
    const char* label;
    std::filesystem::path path;
    FileKinds kinds;
    FileFault fault;
    std::string text, chinese;
  } cases[] = {
      {"a file", dir.path() / "names.txt", FileKinds::kRegularOnly,
       FileFault::kNone, "", ""},
      {"missing", dir.path() / "missing.txt", FileKinds::kStreamsToo,
       FileFault::kNotFound, "no such file", "找不到这个文件"},
      {"a missing folder on the way", dir.path() / "no" / "names.txt",
       FileKinds::kRegularOnly, FileFault::kNotFound, "no such file",
       "找不到这个文件"},
      {"a file taken for a folder", dir.path() / "names.txt" / "x",
       FileKinds::kRegularOnly, FileFault::kNotFound, "no such file",
       "找不到这个文件"},
      {"a directory", dir.path(), FileKinds::kStreamsToo, FileFault::kDirectory,
       "a directory, not a file", "这是一个文件夹，不是文件"},
      {"a device where a file must be", "/dev/null", FileKinds::kRegularOnly,
       FileFault::kNotRegular, "not a regular file",
       "这不是普通文件，而是设备、管道或套接字"},
      {"a device read as a stream", "/dev/null", FileKinds::kStreamsToo,
       FileFault::kNone, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const FileRead read = ReadWholeFile(c.path, c.kinds);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(FaultText(read), c.text);
    EXPECT_EQ(FaultTextChinese(read), c.chinese);
    // A failed read must leave no partial bytes behind.
    if (c.fault != FileFault::kNone) {
      EXPECT_EQ(read.bytes, "");
    }
  }
  // A good read returns the bytes as stored, NUL and CR LF included.
  EXPECT_EQ(
      ReadWholeFile(dir.path() / "names.txt", FileKinds::kRegularOnly).bytes,
      bytes);
}

// The fault of reading `file` as an ordinary user. The superuser reads
// every file, so as root the read is made by a child that has become
// nobody (65534).
FileFault FaultAsOrdinaryUser(const std::filesystem::path& file) {
  if (geteuid() != 0) return ReadWholeFile(file, FileKinds::kRegularOnly).fault;
  const pid_t child = fork();
  if (child == 0) {
    // Exit 100 marks a failed drop of privileges; the parent rejects that status rather than
    // reading it as a fault.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
    // The fault's enum value travels back as the exit status, which the parent casts back to
    // FileFault.
    _exit(static_cast<int>(ReadWholeFile(file, FileKinds::kRegularOnly).fault));
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 100);
  return static_cast<FileFault>(WEXITSTATUS(status));
}

TEST(ReadWholeFileTest, UnreadableFile) {
  TempDir dir("file_reading");
  const std::filesystem::path file = dir.Write("secret.txt", "王");
  // Mode 0 takes away every permission bit, so only the superuser could still read the file.
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  EXPECT_EQ(FaultAsOrdinaryUser(file), FileFault::kNoPermission);
  // A hand-made FileRead checks the texts even where the read above did not produce this fault.
  FileRead read;
  read.fault = FileFault::kNoPermission;
  EXPECT_EQ(FaultText(read), "permission denied");
  EXPECT_EQ(FaultTextChinese(read), "没有读取这个文件的权限");
}

}  // namespace
}  // namespace lorvane
