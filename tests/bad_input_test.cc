// Bad input, end to end: each case runs lorvane-sort with --data on a table
// written to a temporary folder and the input on standard input, and states
// what the user gets: the exit status, the output and the message. A run that
// fails prints no partial result, and the command never changes its files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace lorvane {
namespace {

namespace fs = std::filesystem;

// The table of the tests in code page 936: 丁 3, 王 5, 李 12, 王 40.
const std::string kDing = "\xB6\xA1", kWang = "\xCD\xF5", kLi = "\xC0\xEE";
const std::string kTable = kDing + "\t3\r\n" + kWang + "\t5\r\n" + kLi +
                           "\t12\r\n" + kWang + "\t40\r\n";
// Three names whose order tells which table was used: with it 丁 王 李; with
// no character listed, by code unit, 丁 李 王.
const std::string kNames = "王\n李\n丁\n";
const std::string kSorted = "丁\n王\n李\n";

const std::string kPromptEmpty = "请先输入要排序的人名！\n";
const std::string kPromptNoNames = "请先输入要排序的人名（必须中文姓名）！\n";
// The message for input that is not UTF-8 under --encoding utf-8.
std::string NotUtf8At(int offset) {
  return "lorvane-sort: the input is not valid UTF-8 at byte offset " +
         std::to_string(offset) + "\n";
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * times);
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// `count` names "王丁" on lines of their own.
std::string Lines(int count, bool final_break) {
  std::string text = Repeat("王丁\n", count);
  if (!final_break) text.pop_back();
  return text;
}

struct Outcome {
  int status = -1;
  std::string out, err;
};

class BadInputTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) {
    return dir_.Write(name, bytes);
  }
  static std::string Read(const fs::path& path) { return TempDir::Read(path); }

  // Runs the command on `input` with the table at `table`; checks that a
  // failure prints nothing on standard output and that no file was changed.
  // `shell_prefix` runs before the command in the same shell (a ulimit).
  Outcome Run(const fs::path& table, const std::string& input,
              const std::string& shell_prefix = "",
              const std::string& args = "") {
    const fs::path in = Write("input.txt", input);
    const fs::path out = dir_.path() / "out.txt", err = dir_.path() / "err.txt";
    const bool table_is_file = fs::is_regular_file(table);
    const std::string table_before = table_is_file ? Read(table) : "";
    const std::string command = shell_prefix + LORVANE_SORT_EXE + " " + args +
                                " --data '" + table.string() + "' < '" +
                                in.string() + "' > '" + out.string() +
                                "' 2> '" + err.string() + "'";
    const int raw_status = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1;
    outcome.out = Read(out);
    outcome.err = Read(err);
    if (outcome.status != 0) {
      EXPECT_EQ(outcome.out, "") << "a failed run printed a result";
    }
    EXPECT_EQ(Read(in), input) << "the input file changed";
    if (table_is_file) {
      EXPECT_EQ(Read(table), table_before) << "the table changed";
    }
    return outcome;
  }

  TempDir dir_{"bad_input"};
};

TEST_F(BadInputTest, BadInputText) {
  struct Case {
    const char* label;
    std::string input;
    int status;
    std::string out;
    std::string err;        // the whole of standard error, or a part of it
    std::string args = {};  // options before --data
  } cases[] = {
      {"empty input", "", 1, "", kPromptEmpty},
      {"only spaces", "     ", 1, "", kPromptEmpty},
      {"only line breaks", "\n\n\n", 1, "", kPromptNoNames},
      {"only CR LF line breaks", "\r\n\r\n", 1, "", kPromptNoNames},
      {"32,767 names pass", Lines(32767, false), 0, Lines(32767, true), ""},
      {"32,768 pieces: 32,767 names and a final line break", Lines(32767, true),
       2, "",
       "overflow failure: too many names: at most 32767 can be sorted at once, "
       "and the input holds 32767 lines of names followed by a line break"},
      {"32,768 names", Lines(32768, false), 2, "",
       "overflow failure: too many names: at most 32767 can be sorted at once, "
       "and the input holds 32768"},
      {"40,000 names", Lines(40000, true), 2, "",
       "the input holds 40000 lines"},
      {"a 40,000-unit name", Repeat("王", 40000), 2, "",
       "overflow failure: a name is 40000 characters long, at most 32767"},
      {"（ at position 40,000 after ( at 3",
       "王丁(" + Repeat("李", 39996) + "（丁", 2, "",
       "overflow failure: a name has its first \"（\" at position 40000"},
      {"invalid UTF-8: a cut sequence", "王\xE4\xB8", 2, "", NotUtf8At(3),
       "--encoding utf-8"},
      {"invalid UTF-8: a byte that never starts one", "\xFF王", 2, "",
       NotUtf8At(0), "--encoding utf-8"},
      {"invalid UTF-8: an overlong form", "王\xC0\xAF", 2, "", NotUtf8At(3),
       "--encoding utf-8"},
      {"a lone surrogate, ED A0 80", "王\xED\xA0\x80丁", 2, "", NotUtf8At(3),
       "--encoding utf-8"},
      {"no encoding reads it", "\xFF王", 2, "",
       "lorvane-sort: the input is not valid GB18030 at byte offset 0 (nor "
       "UTF-8, UTF-16 or Big5; name its encoding with --encoding)\n"},
      {"a UTF-16LE mark before an odd byte", "\xFF\xFE\x8B\x73\x01", 2, "",
       "lorvane-sort: the input is not valid UTF-16LE at byte offset 4 (as its "
       "byte-order mark says)\n"},
  };
  const fs::path table = Write("table.txt", kTable);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Outcome outcome = Run(table, c.input, "", c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    if (c.status == 2) {
      EXPECT_EQ(outcome.err.rfind("lorvane-sort: ", 0), 0u) << outcome.err;
      EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    } else {
      EXPECT_EQ(outcome.err, c.err);
    }
  }
}

TEST_F(BadInputTest, BadTables) {
  const std::string kNotATable =
      "no record pairs one character with a value; a character table is code "
      "page 936 text with one record per line, the character, a TAB and its "
      "value, and CR LF line ends";
  struct Case {
    const char* label;
    std::string table;  // the file's bytes
    int status;
    std::string out;
    // For a table that cannot be loaded: the failure and what it says after
    // the file's name.
    std::string failure, detail;
  } cases[] = {
      {"empty table", "", 2, "", "empty table file",
       "the file holds no bytes at all; a character table holds one line per "
       "character"},
      // EF BB BF are no character and value: the first record fails.
      {"starts with a byte-order mark", "\xEF\xBB\xBF" + kTable, 2, "",
       "conversion failure",
       "record 1: bytes that are neither code page 936 nor a GB18030 "
       "four-byte sequence"},
      // Tables that parse without a failure but list no character at all
      // would sort every name by code: they are refused.
      {"LF line ends only: no records",
       kDing + "\t3\n" + kWang + "\t5\n" + kLi + "\t12\n", 2, "",
       "not a character table", kNotATable},
      // UTF-8 bytes of Chinese characters are no code page 936 text.
      {"saved as UTF-8", "丁\t3\r\n王\t5\r\n李\t12\r\n", 2, "",
       "conversion failure",
       "record 1: bytes that are neither code page 936 nor a GB18030 "
       "four-byte sequence"},
      {"a web page in its place",
       "<!DOCTYPE html>\r\n<html><body>404 Not Found</body></html>\r\n", 2, "",
       "not a character table", kNotATable},
      {"only blank and malformed records", "\r\n" + kDing + kWang + "\t1\r\n",
       2, "", "not a character table", kNotATable},
      {"one usable record among blank ones", "\r\n\r\n" + kWang + "\t5\r\n", 0,
       "王\n丁\n李\n", "", ""},
      {"32,767 records load", kTable + Repeat("\r\n", 32763), 0, kSorted, "",
       ""},
      {"a 32,768th record", kTable + Repeat("\r\n", 32764), 2, "",
       "overflow failure",
       "record 32768: the table holds more than 32767 records"},
      {"value 32768", kTable + kDing + "\t32768\r\n", 2, "", "overflow failure",
       "record 5: value \"32768\" is outside -32768..32767"},
      {"value -32769", kTable + kDing + "\t-32769\r\n", 2, "",
       "overflow failure",
       "record 5: value \"-32769\" is outside -32768..32767"},
      {"value abc", kDing + "\t3\r\n" + kWang + "\tabc\r\n", 2, "",
       "conversion failure", "record 2: value \"abc\" is not a number"},
      // A lead byte without its second byte, before a TAB, a CR and at the
      // very end: the record that holds it fails, and no record end is
      // swallowed; after the last CR it is a last record, which fails too.
      {"a lead byte before a TAB", "\x81\t1\r\n" + kTable, 2, "",
       "conversion failure",
       "record 1: bytes that are neither code page 936 nor a GB18030 "
       "four-byte sequence"},
      {"a lead byte before a CR", kTable + "\x81\r\n", 2, "",
       "conversion failure",
       "record 5: bytes that are neither code page 936 nor a GB18030 "
       "four-byte sequence"},
      {"a lead byte before 7F", kTable + "\x81\x7F\t2\r\n", 2, "",
       "conversion failure",
       "record 5: bytes that are neither code page 936 nor a GB18030 "
       "four-byte sequence"},
      {"a lead byte at the very end", kTable + "\xB6", 2, "",
       "conversion failure",
       "record 5: bytes that are neither code page 936 nor a GB18030 "
       "four-byte sequence"},
      // Unread, 李 would be unlisted and sort after 王 5.
      {"a last record without a line end is read",
       kDing + "\t3\r\n" + kWang + "\t5\r\n" + kLi + "\t1", 0, "李\n丁\n王\n",
       "", ""},
      {"a record in GB18030's four-byte form",
       kTable + "\x98\x38\xF5\x37\t4\r\n", 0, kSorted, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path table = Write("table.txt", c.table);
    Outcome outcome = Run(table, kNames);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    if (c.failure.empty()) {
      // Only the notes on characters the table lacks (a table with one
      // record lacks most), never a failure.
      std::string others;
      std::istringstream lines(outcome.err);
      for (std::string line; std::getline(lines, line);) {
        if (line.find("the table does not list") == std::string::npos) {
          others += line + "\n";
        }
      }
      EXPECT_EQ(others, "");
    } else {
      // The message names the command, the failure, the file and the record.
      EXPECT_EQ(outcome.err,
                "lorvane-sort: cannot load the character table: " + c.failure +
                    ": " + table.string() + ": " + c.detail + "\n");
    }
  }
}

// A table that cannot be read at all: the message says what the system
// said of the path.
TEST_F(BadInputTest, TablesThatAreNoFiles) {
  const fs::path folder = dir_.path() / "Data";
  fs::create_directories(folder);
  struct Case {
    const char* label;
    fs::path table;
    std::string failure;
  } cases[] = {
      {"missing", dir_.path() / "missing.txt",
       "file not found: " + (dir_.path() / "missing.txt").string() +
           ": no such file"},
      {"a directory", folder,
       "read failure: " + folder.string() + ": a directory, not a file"},
      {"a device", "/dev/null", "read failure: /dev/null: not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Outcome outcome = Run(c.table, kNames);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "lorvane-sort: cannot load the character table: " +
                               c.failure + "\n");
  }
  EXPECT_TRUE(fs::is_directory(folder));
}

// The longest list beside the longest name: 32,766 names and one of 32,767
// units, 230 KB of input. Keys written out in full would take 10 GB; the
// sort must do with little memory (here 300 MB of address space) and never
// abort.
TEST_F(BadInputTest, LongestListBesideLongestNameNeedsLittleMemory) {
  std::string limit = "ulimit -v 300000; exec ";
#if defined(__SANITIZE_ADDRESS__)
  limit = "";  // AddressSanitizer cannot run under an address-space limit
#endif
  const std::string input = Lines(32766, true) + Repeat("王", 32767);
  Outcome outcome = Run(Write("table.txt", kTable), input, limit);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, input + "\n");
}

}  // namespace
}  // namespace lorvane
