/*
 * These tests cover UnlistedNoticeOf, which takes pairs of a name and its characters missing from
 * the table, plus a budget of UTF-16 units for names, and builds a one-line notice and multi-line
 * details. In the line, each missing character appears once in first-seen order, with at most six
 * shown before a total count, and names follow until the budget runs out, with … marking the cut.
 * The details name the characters, explain where they rank, and list names ten to a line, each cut
 * at kDetailedNameUnits, before counting those left over.
 */
#include "app/unlisted_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sort_request.h"

namespace lorvane {
namespace {

TEST(UnlistedNoticeTest, NothingToSayWithoutUnlistedNames) {
  const UnlistedNotice notice = UnlistedNoticeOf({}, 100);
  EXPECT_TRUE(notice.line.empty());
  EXPECT_TRUE(notice.details.empty());
}

TEST(UnlistedNoticeTest, LineNamesCharactersAndNames) {
  struct Case {
    const char* label;
    std::vector<UnlistedName> names;
    // Separators count against the budget: with a budget of 5, 甲乙 + 、 + 丙丁 uses all 5, so 戊 is
    // dropped for the mark, and with a budget of 3 no name fits after the 、, which is dropped too.
    size_t line_units;
    std::u16string line;
  };
  // 𠮷 U+20BB7 and 𰻞 U+30EDE are surrogate pairs: two units each.
  const Case cases[] = {
      {"two names, room for both",
       {{u"𠮷田", u"𠮷"}, {u"𰻞𰻞面", u"𰻞"}},
       100,
       u"2 个人名含字表未收的 𠮷、𰻞：𠮷田、𰻞𰻞面"},
      {"a character in two names is named once",
       {{u"𠮷田", u"𠮷"}, {u"王𠮷", u"𠮷"}, {u"𠮷𰻞", u"𠮷𰻞"}},
       100,
       u"3 个人名含字表未收的 "
       u"𠮷、𰻞：𠮷田、王𠮷、𠮷𰻞"},
      {"past six characters, their count",
       {{u"甲乙丙", u"甲乙丙"}, {u"丁戊己庚", u"丁戊己庚"}},
       100,
       u"2 个人名含字表未收的 甲、乙、丙、丁、戊、己 等 7 个字："
       u"甲乙丙、丁戊己庚"},
      {"names stop at the units, the rest a mark",
       {{u"甲乙", u"甲乙"}, {u"丙丁", u"丙丁"}, {u"戊", u"戊"}},
       5,
       u"3 个人名含字表未收的 甲、乙、丙、丁、戊：甲乙、丙丁"
       u"…"},
      {"a name cut where the units end",
       {{u"甲乙丙", u"甲乙丙"}, {u"丁", u"丁"}},
       2,
       u"2 个人名含字表未收的 甲、乙、丙、丁：甲乙…"},
      {"no room after a separator",
       {{u"甲乙", u"甲"}, {u"丙", u"丙"}},
       3,
       u"2 个人名含字表未收的 甲、丙：甲乙…"},
      {"a surrogate pair is not split",
       {{u"王𠮷", u"𠮷"}},
       2,
       u"1 个人名含字表未收的 𠮷：王…"},
      {"no units at all: only the mark",
       {{u"𠮷", u"𠮷"}},
       0,
       u"1 个人名含字表未收的 𠮷：…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(UnlistedNoticeOf(c.names, c.line_units).line, c.line);
  }
}

TEST(UnlistedNoticeTest, DetailsListEveryCharacterAndTheNames) {
  const UnlistedNotice notice =
      UnlistedNoticeOf({{u"𠮷田", u"𠮷"}, {u"𰻞𰻞面", u"𰻞"}}, 100);
  const std::u16string details[] = {
      u"字表未收的字：𠮷、𰻞", u"这些字排在字表收录的每个字之前。",
      u"含这些字的 2 个人名：", u"𠮷田、𰻞𰻞面"};
  EXPECT_EQ(notice.details, details[0] + u"\n" + details[1] + u"\n" +
                                details[2] + u"\n" + details[3]);
}

// A list of 32,767 such names gives a line and details of bounded length:
// laying them out costs what one line costs.
TEST(UnlistedNoticeTest, LongListsAreCut) {
  std::vector<UnlistedName> names;
  // This name is longer than the details cap, so the details show it cut while the line shows it
  // whole.
  const std::u16string long_name(kDetailedNameUnits + 5, u'㐀');
  names.push_back({long_name, u"㐀"});
  // Each added name pairs a distinct ideograph with 乙, until there are 32,767 names.
  for (char16_t c = 0x4E00; names.size() < 32767; ++c) {
    names.push_back({std::u16string(1, c) + u"乙", std::u16string(1, c)});
  }
  const UnlistedNotice notice = UnlistedNoticeOf(names, 300);
  const std::u16string head =
      u"32767 个人名含字表未收的 㐀、一、丁、丂、七、丄 等 32767 个字：";
  // The line may exceed its head only by the 300-unit budget and the one mark.
  EXPECT_LE(notice.line.size(), head.size() + 300u + 1u);
  EXPECT_EQ(notice.line.substr(0, head.size() + long_name.size() + 3),
            head + long_name + u"、一乙");
  EXPECT_EQ(notice.line.back(), u'…');

  const std::u16string& details = notice.details;
  EXPECT_LT(details.size(), 2000u + kDetailedNames * (kDetailedNameUnits + 2));
  EXPECT_NE(details.find(u" 等 32767 个字\n"), std::u16string::npos);
  EXPECT_NE(details.find(u"：\n" + long_name.substr(0, kDetailedNameUnits) +
                         u"…、一乙、"),
            std::u16string::npos);
  // The 100th name shown is the 99th of the generated ones; the rest are
  // counted.
  const std::u16string last_shown(1, static_cast<char16_t>(0x4E00 + 98));
  EXPECT_NE(details.find(last_shown + u"乙\n……另有 32667 个人名"),
            std::u16string::npos);
  // Ten names a line: two lines of words, the ten lines of names, the count.
  size_t line_breaks = 0;
  for (char16_t unit : details) line_breaks += unit == u'\n';
  // There are 2 + 10 + 1 = 13 breaks, however many names are given.
  EXPECT_EQ(line_breaks, 2u + 10u + 1u);
}

}  // namespace
}  // namespace lorvane
