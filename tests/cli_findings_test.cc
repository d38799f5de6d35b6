// The numbered findings of the report on lists as people bring them, each
// run through lorvane-sort with the shipped table: numbered lists,
// enumeration commas, look-alike radicals, invisible characters and files
// in the encodings people save them in.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_dir.h"

using namespace std::string_literals;

namespace lorvane {
namespace {

// Describes one run of lorvane-sort: the bytes fed on standard input and the arguments, then the
// exit status, standard output and standard error the run must give.
struct Finding {
  const char* label;  // the finding's number and what it was
  std::string input;
  std::string args;
  // This is the expected exit status. It is 1 in the case whose only line holds letters and a
  // remark, where no Chinese name is found.
  int status;
  std::string out;    // standard output
  std::string err{};  // standard error: nothing unless given
};

// Each entry is run on its own. The UTF-16 inputs use the s suffix so their NUL bytes stay in the
// std::string instead of ending the literal.
const Finding kFindings[] = {
    {"1 radicals from a PDF copy", "\u2EE9渤\n\u2FBC圆圆\n\u2F45芳\n", "", 0,
     "方芳\n高圆圆\n黄渤\n"},
    {"2 zero-width space inside a name", "王\u200B小明\n丁一\n", "", 0,
     "丁一\n王小明\n"},
    {"2 byte-order mark, soft hyphen, direction mark, word joiner",
     "王\uFEFF小\u00AD明\n丁\u200E一\u2060\n", "", 0, "丁一\n王小明\n"},
    {"3 numbered with enumeration commas", "1、王小明\n2、李四\n3、丁一\n", "",
     0, "丁一\n王小明\n李四\n"},
    {"3 circled numbers", "①王五 ②李四 ③丁一\n", "", 0, "丁一\n王五\n李四\n"},
    {"3 numbered in full-width brackets", "（1）王五\n（2）丁一\n", "", 0,
     "丁一\n王五\n"},
    {"3 a bullet before a name", "★王五\n丁一\n", "", 0, "丁一\n王五\n"},
    {"4 enumeration commas", "张三、李四、王五、丁一", "", 0,
     "丁一\n王五\n李四\n张三\n"},
    {"4 full-width commas", "张三，李四，王五，丁一", "", 0,
     "丁一\n王五\n李四\n张三\n"},
    {"4 full-width semicolons", "张三；李四；王五；丁一", "", 0,
     "丁一\n王五\n李四\n张三\n"},
    {"4 the comma output reads back", "丁一，王五，李四，张三，", "--sep comma",
     0, "丁一，王五，李四，张三，"},
    {"4 a remark keeps its enumeration comma", "张三（办公室、人事处）\n丁一\n",
     "", 0, "丁一\n张三（办公室、人事处）\n"},
    {"5 no name in letters and a remark", "John Smith（美国）\n", "", 1, "",
     "请先输入要排序的人名（必须中文姓名）！\n"},
    {"5 letters beside a name", "John Smith（美国）\n丁一\n", "", 0, "丁一\n"},
    {"6 a name dot typed as a hyphen", "买买提-艾力\n努尔-白克力\n", "", 0,
     "买买提·艾力\n努尔·白克力\n"},
    {"6 a point after a number still separates", "1.张三\n2.丁一\n", "", 0,
     "丁一\n张三\n"},
    {"7 GBK that is valid UTF-8 by chance",
     "\xD0\xBB\xC6\xBD\r\n\xD0\xA4\xD3\xA2\r\n\xD2\xB6\xC6\xBC\r\n"
     "\xC2\xBD\xCE\xB0\r\n\xCA\xAF\xC7\xBF\r\n\xCA\xB7\xD2\xBB\r\n"
     "\xC3\xAB\xD1\xA9\r\n\xC7\xAE\xC6\xBD\r\n",
     "", 0, "毛雪\n石强\n叶萍\n史一\n肖英\n陆伟\n钱平\n谢平\n",
     "lorvane-sort: read the input as GB18030, which gives the more likely "
     "Chinese text; it also reads as UTF-8 (--encoding utf-8)\n"},
    {"7 UTF-16LE without a byte-order mark",
     "\x8B\x73\x0F\x5C\x0E\x66\r\0\n\0\x01\x4E\x00\x4E\r\0\n\0"s, "", 0,
     "丁一\n王小明\n"},
    {"7 UTF-16BE without a byte-order mark",
     "\x73\x8B\x5C\x0F\x66\x0E\0\r\0\n\x4E\x01\x4E\x00\0\r\0\n"s, "", 0,
     "丁一\n王小明\n"},
    {"7 Big5 from Taiwan is detected",
     "\xB1\x69\xA4\x54\r\n\xA7\xF5\xA5\x7C\r\n\xB3\xAF\xA4\x6A\xA4\xE5\r\n", "",
     0, "李四\n陳大文\n張三\n"},
    {"7 and can be named: one name reads as GBK too",
     "\xB3\xAF\xA4\x6A\xA4\xE5\r\n", "--encoding big5", 0, "陳大文\n"},
    {"8 Excel's quoted cell with a line break, the tail short",
     "序号\t姓名\t部门\r\n1\t张三\t\"区政府\n办公室\"\r\n2\t丁一\r\n",
     "--field 2 --header", 0,
     "序号\t姓名\t部门\r\n2\t丁一\r\n1\t张三\t\"区政府\n办公室\"\r\n"},
    {"9 characters the table lacks are named", "𠮷田\n𰻞𰻞面\n丁一\n",
     "", 0, "𠮷田\n𰻞𰻞面\n丁一\n",
     "lorvane-sort: \"𠮷田\": the table does not list 𠮷, which sorts before "
     "every listed character\n"
     "lorvane-sort: \"𰻞𰻞面\": the table does not list 𰻞, which sorts "
     "before every listed character\n"},
    {"9 and in rows", "丁一\t1\n𠮷田\t2\n", "--field 1", 0,
     "𠮷田\t2\n丁一\t1\n",
     "lorvane-sort: \"𠮷田\": the table does not list 𠮷, which sorts before "
     "every listed character\n"},
};

TEST(LorvaneSortFindingsTest, EachFindingGivesTheSoundResult) {
  TempDir dir("findings");
  for (const Finding& f : kFindings) {
    SCOPED_TRACE(f.label);
    const auto input = dir.Write("input.txt", f.input);
    // Standard error goes to a file because popen reads only standard output.
    const auto err = dir.path() / "err.txt";
    // English messages whatever the environment asks for.
    const std::string command =
        "LANGUAGE= LC_ALL=C.UTF-8 " + std::string(LORVANE_SORT_EXE) + " " +
        f.args + " < '" + input.string() + "' 2> '" + err.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      out.append(buffer, n);
    }
    // pclose returns a wait status. A run that did not exit normally counts as -1, which matches
    // no expected status.
    const int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, f.status);
    EXPECT_EQ(out, f.out);
    // TempDir::Read gives the whole error file, so any extra warning fails the case.
    EXPECT_EQ(TempDir::Read(err), f.err);
  }
}

}  // namespace
}  // namespace lorvane
