// What lorvane-sort prints for a list: any separator, with or without one
// after the last name, and names typeset in columns. The table is the tests'
// small one: 丁 3, 王 5, 李 12; other characters are not listed and sort
// after 王 and before 李.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/columns.h"
#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/name_index.h"
#include "tests/support/command_run.h"

namespace lorvane {
namespace {

TEST(ListOutputTest, SeparatorsAndTheLastOne) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string output;
  } cases[] = {
      {"enumeration comma", {"--sep", "、"}, "丁、王、李、"},
      {"enumeration comma, none at the end",
       {"--sep", "、", "--no-final-separator"},
       "丁、王、李"},
      {"a longer text", {"--sep", " | "}, "丁 | 王 | 李 | "},
      {"a text like a window item is still a text",
       {"--sep", "换行"},
       "丁换行王换行李换行"},
      {"line break: the remark shows", {}, "丁\n王 (甲)\n李\n"},
      {"line break, none at the end",
       {"--no-final-separator"},
       "丁\n王 (甲)\n李"},
      {"line break as CR LF", {"--crlf"}, "丁\r\n王 (甲)\r\n李\r\n"},
      {"tab, none at the end",
       {"--sep", "tab", "--no-final-separator"},
       "丁\t王\t李"},
      {"space, none at the end",
       {"--sep", "space", "--no-final-separator"},
       "丁 王 李"},
      {"comma, none at the end",
       {"--sep=comma", "--no-final-separator"},
       "丁，王，李"},
      {"raw keeps the window's CR LF, none at the end",
       {"--raw", "--no-final-separator"},
       "丁\r\n王 (甲)\r\n李"},
      {"raw with a text", {"--raw", "--sep", "、"}, "丁、王、李、"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandResult result = Sort(c.args, "李\n王 (甲)\n丁");
    EXPECT_EQ(result.status, ExitStatus::kSorted) << result.error;
    EXPECT_EQ(result.output, c.output);
  }
  EXPECT_EQ(Sort({"--sep", "、", "--no-final-separator"}, "王").output, "王");
  // Without the final line break the last name keeps its whole remark.
  EXPECT_EQ(Sort({"--no-final-separator"}, "李 (办公室主任)\n王\n").output,
            "王\n李 (办公室主任)");
}

// Six names in surname order: 丁一 丁鑫 王伟 王小明 欧阳娜娜 李.
const char kSixNames[] = "李\n王小明\n欧阳娜娜\n丁鑫\n王伟\n丁一\n";

TEST(ColumnsTest, TypesetsNamesInLinedUpColumns) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string output;
  } cases[] = {
      // Column widths 3, 4, 3: the four-character name widens its column.
      {"three to a line",
       {"--columns", "3"},
       "丁　一　　丁　鑫　　　王　伟\n"
       "王小明　　欧阳娜娜　　李\n"},
      {"four to a line, the last line short; 欧阳娜娜 widens column 1",
       {"--columns", "4"},
       "丁　一　　　丁　鑫　　王　伟　　王小明\n"
       "欧阳娜娜　　李\n"},
      {"one to a line",
       {"--columns", "1"},
       "丁　一\n丁　鑫\n王　伟\n王小明\n欧阳娜娜\n李\n"},
      {"CR LF, none after the last line",
       {"--columns", "5", "--crlf", "--no-final-separator"},
       "丁　一　　丁　鑫　　王　伟　　王小明　　欧阳娜娜\r\n李"},
      {"whole-name order",
       {"--columns", "6", "--kind", "whole"},
       "丁　一　　丁　鑫　　王　伟　　王小明　　欧阳娜娜　　李\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandResult result = Sort(c.args, kSixNames);
    EXPECT_EQ(result.status, ExitStatus::kSorted) << result.error;
    EXPECT_EQ(result.output, c.output);
  }
  // Remarks are left out.
  EXPECT_EQ(Sort({"--columns", "2"}, "王伟（主任）\n丁 (副)\n").output,
            "丁　　王　伟\n");
}

// Columns line up as terminals draw them: Han characters take two cells,
// the name dot one, and an odd fill begins with an ASCII space. Names keep
// a full-width space typed inside them.
TEST(ColumnsTest, MeasuresAsTerminalsAndKeepsTypedSpaces) {
  struct Case {
    const char* label;
    std::string input;
    std::string output;
  } cases[] = {
      // Column 1 is 买买提·艾力, 11 cells: 丁 gets 9 more and the gutter.
      {"the name dot is narrow", "买买提·艾力\n王伟\n丁\n李四\n",
       "丁 　　　　　　王　伟\n"
       "买买提·艾力　　李　四\n"},
      {"a full-width space inside a name stays", "司马　相如\n丁\n",
       "丁　　司马　相如\n"},
      {"a spaced-out name is not spaced again", "王　伟\n丁一\n",
       "丁　一　　王　伟\n"},
      {"ASCII and outer spaces go, the remark too",
       "  王 伟　（主任）\n　丁一\n", "丁　一　　王　伟\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandResult result = Sort({"--columns", "2"}, c.input);
    EXPECT_EQ(result.status, ExitStatus::kSorted) << result.error;
    EXPECT_EQ(result.output, c.output);
  }
}

TEST(ColumnsTest, TypesetNameOfAnExtractedName) {
  struct Case {
    std::u16string extracted, name;
  } cases[] = {
      {u"王\u3000伟", u"王\u3000伟"}, {u"\u3000王伟\u3000", u"王伟"},
      {u"王 伟 (主任)", u"王伟"},     {u"王伟\u3000（主任）", u"王伟"},
      {u"\u3000\u3000", u""},         {u"欧阳 娜娜(甲)（乙）", u"欧阳娜娜"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypesetNameOf(c.extracted), c.name);
  }
}

TEST(ColumnsTest, CountsCharactersNotUnits) {
  // 𠀀 is one character in two UTF-16 units: 王𠀀 is a two-character name.
  EXPECT_EQ(TypesetColumns({u"王\U00020000", u"丁"}, 2, u"\n", true),
            u"王\u3000\U00020000\u3000\u3000丁\n");
  EXPECT_EQ(TypesetColumns({}, 3, u"\n", true), u"");
}

}  // namespace
}  // namespace lorvane
