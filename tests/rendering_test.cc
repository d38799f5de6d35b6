#include "core/rendering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lorvane {
namespace {

std::u16string Render(const std::vector<PersonEntry>& people,
                      std::u16string_view separator) {
  std::u16string out;
  for (size_t i : RenderOrder(people))
    AppendRendered(people[i], SeparatorOf(separator), out);
  return out;
}

TEST(RenderingTest, RanksInOrderWithEachSeparator) {
  const std::vector<PersonEntry> people = {
      {u"张三 (主任)", u"张三", 2},
      {u"李四", u"李四", 1},
      {u"王五", u"王五", 4},
      {u"张三", u"张三", 2},
  };
  struct Case {
    std::u16string separator, output;
  } cases[] = {
      {u"换行符", u"李四\r\n张三 (主任)\r\n张三\r\n王五\r\n"},
      {u"制表符", u"李四\t张三\t张三\t王五\t"},
      {u"空格", u"李四 张三 张三 王五 "},
      {u"，", u"李四，张三，张三，王五，"},
      {u"", u""},
      {u"换行", u""},
      {u"，，", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.output));
    EXPECT_EQ(Render(people, c.separator), c.output);
  }
}

TEST(RenderingTest, OnlyRanksZeroToCountAreEmitted) {
  const std::vector<PersonEntry> people = {
      {u"甲", u"甲", 3},  {u"乙", u"乙", 0}, {u"丙", u"丙", 4},
      {u"丁", u"丁", -1}, {u"戊", u"戊", 1},
  };
  EXPECT_EQ(Render(people, u"，"), u"乙，戊，甲，丙，");
}

}  // namespace
}  // namespace lorvane
