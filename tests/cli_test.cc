#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/name_index.h"

namespace lorvane {
namespace {

const NameIndex& SmallTable() {
  static const NameIndex index = LoadNameIndexFile(LORVANE_TEST_TABLE);
  return index;
}

SortOptions Options(const std::vector<std::string>& args) {
  ParsedOptions parsed = ParseOptions(args);
  EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
  return parsed.options.value_or(SortOptions{});
}

TEST(ParseOptionsTest, ReadsEveryOption) {
  SortOptions o = Options({"--data", "t.txt", "--kind", "whole", "--sep=comma",
                           "--raw", "names.txt"});
  EXPECT_EQ(o.data_file, "t.txt");
  EXPECT_EQ(o.order_kind, 1);
  EXPECT_EQ(o.separator, u"，");
  EXPECT_TRUE(o.raw);
  EXPECT_EQ(o.input_file, "names.txt");

  SortOptions defaults = Options({});
  EXPECT_EQ(defaults.order_kind, 0);
  EXPECT_EQ(defaults.separator, u"换行符");
  EXPECT_FALSE(defaults.raw);
  EXPECT_FALSE(defaults.input_file.has_value());

  struct Case {
    std::string value;
    std::u16string item;
  } seps[] = {{"newline", u"换行符"}, {"tab", u"制表符"}, {"space", u"空格"},
              {"comma", u"，"},       {"空格", u"空格"},  {"", u""}};
  for (const Case& c : seps) {
    EXPECT_EQ(Options({"--sep", c.value}).separator, c.item) << c.value;
  }
  EXPECT_EQ(Options({"--", "--raw"}).input_file, "--raw");
}

TEST(ParseOptionsTest, RejectsBadArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"--kind", "stroke"}, {"--kind"},         {"--sep", "\xFF"},
      {"--colour"},         {"a.txt", "b.txt"}, {"--data"},
  };
  for (const auto& args : bad) {
    ParsedOptions parsed = ParseOptions(args);
    EXPECT_FALSE(parsed.options.has_value()) << args[0];
    EXPECT_FALSE(parsed.error.empty());
  }
}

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
      {"unknown separator text", {"--sep", "x"}, "王\n丁", kSorted, "", ""},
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
       {},
       "王\xC3",
       kFailure,
       "",
       "the input is not valid UTF-8"},
      {"encoded surrogate",
       {},
       "\xED\xA0\x80",
       kFailure,
       "",
       "the input is not valid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandResult result = RunSort(Options(c.args), SmallTable(), c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(RunSortTest, LimitIsAnError) {
  std::string input;
  for (int i = 0; i < 32767; ++i) input += "王\n";
  CommandResult result = RunSort(Options({}), SmallTable(), input);
  EXPECT_EQ(result.status, ExitStatus::kFailure);
  EXPECT_NE(result.error.find("overflow failure: too many names"),
            std::string::npos);
  input.pop_back();
  EXPECT_EQ(RunSort(Options({}), SmallTable(), input).status,
            ExitStatus::kSorted);
}

// The command itself, through a shell, for what only the process shows.
struct ShellRun {
  int status;
  std::string out;
};

ShellRun Shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(LorvaneSortCommandTest, ExitStatusAndStreams) {
  const std::string exe = LORVANE_SORT_EXE;
  const std::string table = std::string(" --data ") + LORVANE_TEST_TABLE;
  ShellRun sorted = Shell("printf '王\\n丁\\n' | " + exe + table + " 2>&1");
  EXPECT_EQ(sorted.status, 0);
  EXPECT_EQ(sorted.out, "丁\n王\n");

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

  ShellRun help = Shell(exe + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: lorvane-sort", 0), 0u);
}

}  // namespace
}  // namespace lorvane
