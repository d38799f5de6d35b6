/*
 * Tests the command-line front end at three levels. ParseOptions, through the Options helper,
 * turns words into SortOptions or an error. RunSort sorts text against SmallTable in-process and
 * reports status, output and error. Then the built executable, named by LORVANE_SORT_EXE and given
 * the table LORVANE_TEST_TABLE, is run through a shell. Those runs check its exit codes (0 sorted,
 * 1 no names, 2 refused or unreadable), which stream carries which text, its language by
 * environment, and how it reads encoded files written into a TempDir.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/name_index.h"
#include "core/rendering.h"
#include "core/text_decoding.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_dir.h"

namespace lorvane {
namespace {

// One run sets every list option at once, including the --sep=comma form; a run with no arguments
// then shows each default.
TEST(ParseOptionsTest, ReadsEveryOption) {
  SortOptions o = Options({"--data", "t.txt", "--kind", "whole", "--sep=comma",
                           "--raw", "names.txt"});
  EXPECT_EQ(o.data_file, "t.txt");
  EXPECT_EQ(o.order_kind, OrderKind::kWholeName);
  EXPECT_EQ(o.separator, ListSeparator(Separator::kComma));
  EXPECT_TRUE(o.raw);
  EXPECT_EQ(o.input_file, "names.txt");

  // Zero columns and zero field both mean the option was not given: a plain list, not a table.
  SortOptions defaults = Options({});
  EXPECT_EQ(defaults.order_kind, OrderKind::kSurname);
  EXPECT_EQ(defaults.separator, ListSeparator(Separator::kLineBreak));
  EXPECT_TRUE(defaults.final_separator);
  EXPECT_FALSE(defaults.raw);
  EXPECT_EQ(defaults.encoding, TextEncoding::kAuto);
  EXPECT_FALSE(defaults.output_encoding.has_value());
  EXPECT_FALSE(defaults.crlf);
  EXPECT_EQ(defaults.columns, 0);
  EXPECT_EQ(defaults.field, 0);
  EXPECT_FALSE(defaults.input_file.has_value());

  // The words, the window's item texts, and any other text.
  struct Case {
    std::string value;
    // A ListSeparator holds either one of the named kinds or a literal text. The English words and
    // the exact Chinese item texts map to a kind; any other text, such as 换行 without the final 符
    // or " | ", becomes the separator itself.
    ListSeparator separator;
  } seps[] = {
      {"newline", Separator::kLineBreak},
      {"tab", Separator::kTab},
      {"space", Separator::kSpace},
      {"comma", Separator::kComma},
      {"换行符", Separator::kLineBreak},
      {"空格", Separator::kSpace},
      {"enumeration-comma", Separator::kEnumerationComma},
      {"、", Separator::kEnumerationComma},
      {"，，", u"，，"},
      {"换行", u"换行"},
      {" | ", u" | "},
  };
  // Each value is parsed alone, so only --sep differs from the defaults.
  for (const Case& c : seps) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Options({"--sep", c.value}).separator, c.separator);
  }

  // Here --field=2 uses the equals form; the comma delimiter also sets csv, which the 、 delimiter
  // below does not.
  SortOptions rows =
      Options({"--field=2", "--delimiter", "comma", "--header", "--encoding",
               "gbk", "--output-encoding", "utf-16le", "--crlf"});
  EXPECT_EQ(rows.field, 2);
  EXPECT_TRUE(rows.csv);
  EXPECT_EQ(rows.delimiter, u",");
  EXPECT_TRUE(rows.header);
  EXPECT_EQ(rows.encoding, TextEncoding::kGbk);
  EXPECT_EQ(rows.output_encoding, OutputEncoding::kUtf16Le);
  EXPECT_TRUE(rows.crlf);
  EXPECT_EQ(Options({"--field", "1", "--delimiter", "tab"}).delimiter, u"\t");
  EXPECT_FALSE(Options({"--field", "1", "--delimiter", "、"}).csv);
  EXPECT_EQ(Options({"--field", "1", "--delimiter", "、"}).delimiter, u"、");
  // --no-final-separator is parsed alongside --columns and only the column count is checked.
  EXPECT_EQ(Options({"--columns", "4", "--no-final-separator"}).columns, 4);
  // After "--" no word is read as an option, so "--raw" becomes the input file name.
  EXPECT_EQ(Options({"--", "--raw"}).input_file, "--raw");
}

// Each rejection leaves options empty and sets error to the exact text. The cases cover unknown
// options and values, missing values, numbers out of range, table options without --field, and
// list options combined with --field or --columns.
TEST(ParseOptionsTest, RejectsBadArguments) {
  struct Case {
    std::vector<std::string> args;
    // A bad value is echoed in the error cut to its first 40 characters plus "…", and each control
    // or invalid byte appears as \x followed by two upper-case hex digits, so one error stays one
    // short line.
    std::string error;
  } bad[] = {
      {{"--kind", "stroke"}, "--kind takes surname or whole, not stroke"},
      {{"--kind"}, "--kind needs a value"},
      {{"--sep", "\xFF"}, "--sep value is not valid UTF-8"},
      {{"--sep", ""}, "--sep needs a separator, not nothing"},
      {{"--sep="}, "--sep needs a separator, not nothing"},
      {{"--colour"}, "unknown option --colour"},
      {{"a.txt", "b.txt"}, "more than one input file given"},
      {{"--data"}, "--data needs a value"},
      {{"--encoding", "big-5"},
       "--encoding takes auto, utf-8, utf-16le, utf-16be, gb18030, gbk or "
       "big5, "
       "not big-5"},
      {{"--output-encoding", "gbk"},
       "--output-encoding takes utf-8, gb18030 or utf-16le, not gbk"},
      {{"--columns", "0"}, "--columns takes a number from 1 to 100"},
      {{"--columns", "101"}, "--columns takes a number from 1 to 100"},
      {{"--columns", "3x"}, "--columns takes a number from 1 to 100"},
      {{"--field", "-1"}, "--field takes a number from 1 to 32767"},
      {{"--field", "32768"}, "--field takes a number from 1 to 32767"},
      {{"--field", "1", "--delimiter", ""},
       "--delimiter needs a text without line breaks"},
      {{"--field", "1", "--delimiter", "a\nb"},
       "--delimiter needs a text without line breaks"},
      {{"--header"}, "--header needs --field"},
      {{"--delimiter", "comma"}, "--delimiter needs --field"},
      {{"--field", "1", "--sep", "tab"}, "--sep does not go with --field"},
      {{"--field", "1", "--columns", "3"},
       "--columns does not go with --field"},
      {{"--field", "1", "--raw"}, "--raw does not go with --field"},
      {{"--field", "1", "--no-final-separator"},
       "--no-final-separator does not go with --field"},
      {{"--columns", "3", "--sep", "、"}, "--sep does not go with --columns"},
      {{"--columns", "3", "--raw"}, "--raw does not go with --columns"},
      // A wrong value is quoted escaped and cut, never a line of megabytes.
      {{"--kind", std::string(1'000'000, 'x')},
       "--kind takes surname or whole, not " + std::string(40, 'x') + "…"},
      {{"--encoding", "utf\n8"},
       "--encoding takes auto, utf-8, utf-16le, utf-16be, gb18030, gbk or "
       "big5, "
       "not utf\\x0A8"},
      {{"--output-encoding", "gb\xFF"},
       "--output-encoding takes utf-8, gb18030 or utf-16le, not gb\\xFF"},
      {{"--bad\x01"}, "unknown option --bad\\x01"},
  };
  // The expected error doubles as the trace label, since the cases have no label of their own.
  for (const Case& c : bad) {
    SCOPED_TRACE(c.error);
    ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.error, c.error);
  }
}

// Without --raw, any line ends in come out as LF. With --raw, each name is followed by CR LF, even
// if the input used bare LF. A leading mark and spaces are dropped. With --sep comma the remark in
// 王 (甲) is cut and the full-width comma is written. In "invalid UTF-8", the offset is 3 because 王
// takes three bytes before the cut-off \xC3. An encoded surrogate is refused at its first byte.
TEST(RunSortTest, ConvertsLineEndsUnlessRaw) {
  constexpr ExitStatus kSorted = ExitStatus::kSorted;
  constexpr ExitStatus kNoNames = ExitStatus::kNoNames;
  constexpr ExitStatus kFailure = ExitStatus::kFailure;
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string input;
    ExitStatus status;
    std::string output, error;
  } cases[] = {
      {"LF in, LF out", {}, "王\n丁\n", kSorted, "丁\n王\n", ""},
      {"CR LF in, LF out", {}, "王\r\n丁", kSorted, "丁\n王\n", ""},
      {"byte-order mark dropped",
       {},
       "\xEF\xBB\xBF  王\n丁",
       kSorted,
       "丁\n王\n",
       ""},
      {"raw keeps CR LF", {"--raw"}, "王\r\n丁", kSorted, "丁\r\n王\r\n", ""},
      {"raw: a bare LF separates names",
       {"--raw"},
       "王\n丁",
       kSorted,
       "丁\r\n王\r\n",
       ""},
      {"comma", {"--sep", "comma"}, "王 (甲)\n丁", kSorted, "丁，王，", ""},
      {"any other text is the separator",
       {"--sep", "x"},
       "王\n丁",
       kSorted,
       "丁x王x",
       ""},
      {"whole-name kind",
       {"--kind", "whole"},
       "王李\n王丁丁",
       kSorted,
       "王丁丁\n王李\n",
       ""},
      {"surname kind", {}, "王李\n王丁丁", kSorted, "王李\n王丁丁\n", ""},
      {"empty input", {}, "  ", kNoNames, "", "请先输入要排序的人名！"},
      {"no names",
       {},
       "Tom",
       kNoNames,
       "",
       "请先输入要排序的人名（必须中文姓名）！"},
      {"invalid UTF-8",
       {"--encoding", "utf-8"},
       "王\xC3",
       kFailure,
       "",
       "the input is not valid UTF-8 at byte offset 3"},
      {"encoded surrogate",
       {"--encoding", "utf-8"},
       "\xED\xA0\x80",
       kFailure,
       "",
       "the input is not valid UTF-8 at byte offset 0"},
  };
  // RunSort is called directly with parsed options and the small table, so no process or file is
  // involved.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandResult result = RunSort(Options(c.args), SmallTable(), c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.error, c.error);
  }
}

// 32767 names, each with its own line break, fail with a "too many names" overflow error.
TEST(RunSortTest, LimitIsAnError) {
  std::string input;
  for (int i = 0; i < 32767; ++i) input += "王\n";
  CommandResult result = RunSort(Options({}), SmallTable(), input);
  EXPECT_EQ(result.status, ExitStatus::kFailure);
  EXPECT_NE(result.error.find("overflow failure: too many names"),
            std::string::npos);
  // pop_back removes only the final line break: the same 32767 names, now ending without one, must
  // sort.
  input.pop_back();
  EXPECT_EQ(RunSort(Options({}), SmallTable(), input).status,
            ExitStatus::kSorted);
}

// The command itself, through a shell, for what only the process shows.
struct ShellRun {
  // The exit code, or -1 when the process did not exit normally.
  int status;
  // Everything the command wrote to its standard output, which holds standard error too only where
  // the command redirects it there.
  std::string out;
};

ShellRun Shell(const std::string& command) {
  // popen reads only the command's standard output, so each caller decides in the command text
  // where standard error goes.
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  // fread returns 0 at end of stream, which ends the loop; each chunk is appended with its real
  // length, so NUL bytes are kept.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  int status = pclose(pipe);
  // pclose returns a wait status, not an exit code; WIFEXITED and WEXITSTATUS pull out the code of
  // a normal exit.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(LorvaneSortCommandTest, ExitStatusAndStreams) {
  const std::string exe = LORVANE_SORT_EXE;
  const std::string table = std::string(" --data ") + LORVANE_TEST_TABLE;
  // With 2>&1 any error text would join the output, so the exact match also proves nothing went to
  // standard error.
  ShellRun sorted = Shell("printf '王\\n丁\\n' | " + exe + table + " 2>&1");
  EXPECT_EQ(sorted.status, 0);
  EXPECT_EQ(sorted.out, "丁\n王\n");

  // Redirections apply left to right: 2>&1 first points standard error at the pipe, then
  // >/dev/null moves only standard output away, so out holds standard error alone.
  ShellRun message =
      Shell("printf 'Tom' | " + exe + table + " 2>&1 >/dev/null");
  EXPECT_EQ(message.status, 1);
  EXPECT_EQ(message.out, "请先输入要排序的人名（必须中文姓名）！\n");

  ShellRun missing =
      Shell("echo 王 | " + exe + " --data no/such/table.txt 2>&1");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("file not found"), std::string::npos)
      << missing.out;

  ShellRun bad = Shell(exe + " --kind nope 2>&1");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--kind takes surname or whole"), std::string::npos);

  // Help goes to standard output, since nothing is redirected, and only its start is checked.
  ShellRun help = Shell(exe + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: lorvane-sort", 0), 0u);
}

// The command speaks Chinese when the environment names it, also where no
// zh_CN locale is generated (env -i leaves only what is given), with the
// same exit statuses as in English.
TEST(LorvaneSortCommandTest, SpeaksTheUsersLanguage) {
  // The temporary folder is passed as the input file to provoke the directory message.
  TempDir dir("cli_language");
  const std::string folder = dir.path().string();
  const std::string exe = std::string(LORVANE_SORT_EXE);
  const std::string table = std::string(" --data ") + LORVANE_TEST_TABLE;
  // env -i clears the environment, so the command sees only the variables given after it.
  const std::string zh = "env -i LANG=zh_CN.UTF-8 ";
  struct Case {
    const char* label;
    std::string command;  // standard error and output together
    int status;
    std::string out;  // the whole of it, or its start for --help
  } cases[] = {
      {"a missing file", zh + exe + table + " /nonexistent", 2,
       "lorvane-sort: 无法读取“/nonexistent”：找不到这个文件\n"},
      {"a directory", zh + exe + table + " '" + folder + "'", 2,
       "lorvane-sort: 无法读取“" + folder + "”：这是一个文件夹，不是文件\n"},
      {"a missing table", zh + exe + " --data /nonexistent x", 2,
       "lorvane-sort: 排序数据库文件“/nonexistent”：找不到这个文件。\n"},
      {"a bad argument", zh + exe + " --kind nope", 2,
       "lorvane-sort: --kind 的值应为 surname 或 whole，而不是 nope（参见 "
       "--help）\n"},
      {"undecodable input", "printf '\\377' | " + zh + exe + table, 2,
       "lorvane-sort: 输入从字节偏移 0 处起不是有效的 GB18030（也不是 "
       "UTF-8、UTF-16 或 Big5；请用 --encoding 指明它的编码）\n"},
      {"no names: the prompt as ever", "printf 'Tom' | " + zh + exe + table, 1,
       "请先输入要排序的人名（必须中文姓名）！\n"},
      {"help", zh + exe + " --help", 0,
       "用法：lorvane-sort [选项]... [FILE]\n"},
      {"LANGUAGE over an English locale",
       "env -i LANG=C.UTF-8 LANGUAGE=zh_CN " + exe + table + " /nonexistent", 2,
       "lorvane-sort: 无法读取“/nonexistent”：找不到这个文件\n"},
      {"an English locale",
       "env -i LANG=en_US.UTF-8 " + exe + table + " /nonexistent", 2,
       "lorvane-sort: cannot read /nonexistent: no such file\n"},
      {"LC_ALL=C over a Chinese LANG",
       "env -i LC_ALL=C LANG=zh_CN.UTF-8 " + exe + table + " /nonexistent", 2,
       "lorvane-sort: cannot read /nonexistent: no such file\n"},
      {"help in English", "env -i " + exe + " --help", 0,
       "usage: lorvane-sort [OPTION]... [FILE]\n"},
  };
  // Each command gets 2>&1, so out holds both streams in the order they were written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ShellRun run = Shell(c.command + " 2>&1");
    EXPECT_EQ(run.status, c.status);
    // Help is checked only at its start (rfind at 0); every other run must match in full.
    if (c.status == 0) {
      EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
  }
}

// Files as Chinese Windows programs save them, read by the command itself:
// the auto choice, a forced encoding, and a bad byte under one.
TEST(LorvaneSortCommandTest, ReadsFilesInTheirEncoding) {
  using namespace std::string_literals;
  struct Case {
    const char* label;
    std::string file;  // its bytes
    std::string args;
    int status;
    std::string out;
  } cases[] = {
      // 王 CD F5, 丁 B6 A1, 李 C0 EE in code page 936.
      {"GBK with CR LF (Notepad's ANSI)",
       "\xCD\xF5\r\n\xC0\xEE\r\n\xB6\xA1\r\n", "", 0, "丁\n王\n李\n"},
      {"GBK forced", "\xCD\xF5\r\n\xB6\xA1", "--encoding gbk", 0, "丁\n王\n"},
      {"UTF-16LE with its mark (Excel's Unicode text)",
       "\xFF\xFE\x8B\x73\x0D\x00\x0A\x00\x01\x4E\x0D\x00\x0A\x00"s, "", 0,
       "丁\n王\n"},
      {"UTF-16BE with its mark", "\xFE\xFF\x73\x8B\x00\x0A\x4E\x01"s, "", 0,
       "丁\n王\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF王\n丁\n", "", 0, "丁\n王\n"},
      {"GBK bytes under a forced UTF-8", "\xCD\xF5\n\xB6\xA1",
       "--encoding utf-8", 2, ""},
      {"a bad byte under a forced GB18030", "\xCD\xF5\n\xB6\xA1\n\xFF",
       "--encoding gb18030", 2, ""},
      {"GBK in, GB18030 out", "\xCD\xF5\n\xB6\xA1",
       "--output-encoding gb18030 --sep comma", 0,
       "\xB6\xA1\xA3\xAC\xCD\xF5\xA3\xAC"},
      {"UTF-16LE out, with its mark and CR LF", "王\n丁",
       "--output-encoding utf-16le --crlf", 0,
       "\xFF\xFE\x01\x4E\x0D\x00\x0A\x00\x8B\x73\x0D\x00\x0A\x00"s},
  };
  // Only cases with status 2 use these, in order: error_number advances once for each such case.
  // The second offset is 6 because \xFF follows CD F5 0A B6 A1 0A.
  const std::string errors[] = {
      "lorvane-sort: the input is not valid UTF-8 at byte offset 0\n",
      "lorvane-sort: the input is not valid GB18030 at byte offset 6\n",
  };
  // Every case writes its bytes to the same file name in this directory before running.
  TempDir dir("cli_encodings");
  const std::string exe =
      std::string(LORVANE_SORT_EXE) + " --data " + LORVANE_TEST_TABLE + " ";
  size_t error_number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string file = dir.Write("names.txt", c.file).string();
    // This run discards standard error, so out is standard output alone; for failures it must be
    // empty.
    ShellRun run = Shell(exe + c.args + " '" + file + "' 2>/dev/null");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    if (c.status == 2) {
      // A second run of the same command keeps only standard error, to check the message.
      ShellRun err = Shell(exe + c.args + " '" + file + "' 2>&1 >/dev/null");
      EXPECT_EQ(err.out, errors[error_number++]);
    }
  }
}

}  // namespace
}  // namespace lorvane
