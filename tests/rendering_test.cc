/*
 * Tests Render, which writes PersonEntry values in rank order with a separator after each and can
 * drop the final one. A separator is either a Separator constant or any text. The line-break
 * constant writes the raw text, and every other choice writes the clean name.
 */
#include "core/rendering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lorvane {
namespace {

TEST(RenderingTest, RanksInOrderWithEachSeparator) {
  // Ranks 2, 1, 4, 2 give 李四 first, then the two rank-2 entries in list order, then 王五.
  const std::vector<PersonEntry> people = {
      {u"张三 (主任)", u"张三", 2},
      {u"李四", u"李四", 1},
      {u"王五", u"王五", 4},
      {u"张三", u"张三", 2},
  };
  struct Case {
    const char* label;
    ListSeparator separator;
    std::u16string output, without_final;
  } cases[] = {
      {"line break shows the remark", Separator::kLineBreak,
       u"李四\r\n张三 (主任)\r\n张三\r\n王五\r\n",
       u"李四\r\n张三 (主任)\r\n张三\r\n王五"},
      {"tab", Separator::kTab, u"李四\t张三\t张三\t王五\t",
       u"李四\t张三\t张三\t王五"},
      {"space", Separator::kSpace, u"李四 张三 张三 王五 ",
       u"李四 张三 张三 王五"},
      {"full-width comma", Separator::kComma, u"李四，张三，张三，王五，",
       u"李四，张三，张三，王五"},
      {"enumeration comma", Separator::kEnumerationComma,
       u"李四、张三、张三、王五、", u"李四、张三、张三、王五"},
      {"any text", u"、", u"李四、张三、张三、王五、",
       u"李四、张三、张三、王五"},
      {"a text like a line break is still a text", u"\r\n",
       u"李四\r\n张三\r\n张三\r\n王五\r\n", u"李四\r\n张三\r\n张三\r\n王五"},
  };
  // A plain "\r\n" text still writes clean names, unlike Separator::kLineBreak.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Render(people, c.separator), c.output);
    EXPECT_EQ(Render(people, c.separator, {.final_separator = false}),
              c.without_final);
  }
}

TEST(RenderingTest, WithoutTheFinalSeparatorTheLastEntryStaysWhole) {
  // The last entry's remark is longer than its name.
  const std::vector<PersonEntry> people = {{u"王五（办公室主任）", u"王五", 2},
                                           {u"李四", u"李四", 1}};
  // The remark survives only with the line-break separator; the comma writes the clean name.
  EXPECT_EQ(Render(people, Separator::kLineBreak, {.final_separator = false}),
            u"李四\r\n王五（办公室主任）");
  EXPECT_EQ(Render(people, Separator::kComma, {.final_separator = false}),
            u"李四，王五");
}

TEST(RenderingTest, OnlyRanksZeroToCountAreEmitted) {
  const std::vector<PersonEntry> people = {
      {u"甲", u"甲", 3},  {u"乙", u"乙", 0}, {u"丙", u"丙", 4},
      {u"丁", u"丁", -1}, {u"戊", u"戊", 1},
  };
  // With five entries, ranks 0, 1, 3 and 4 are written and rank -1 is not.
  EXPECT_EQ(Render(people, Separator::kComma), u"乙，戊，甲，丙，");
  EXPECT_EQ(Render({}, Separator::kComma, {.final_separator = false}), u"");
}

}  // namespace
}  // namespace lorvane
