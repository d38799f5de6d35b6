/*
 * Tests RankPeople, which fills each PersonEntry's CleanName and Rank from a NameIndex and an
 * OrderKind. The results are checked against worked numbers and against reference::RankPeople and
 * reference::SortKey, a plain reading of the rules built from the same table text. In the keys
 * shown, each character takes one segment: its table value in number form, or 0000 followed by the
 * character when it is unlisted. Names are padded with 00000 to the longest clean name, and the
 * surname kind puts the length in characters after the first segment. Ranks start at 1, and equal
 * keys share a rank that the next rank skips past.
 */
#include "core/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/failure.h"
#include "tests/reference/reference_sorter.h"
#include "tests/support/expect_failure.h"

namespace lorvane {
namespace {

// Wraps each text as an entry with only its raw text set; RankPeople fills in the rest.
std::vector<PersonEntry> Entries(const std::vector<std::u16string>& raw) {
  std::vector<PersonEntry> people;
  for (const std::u16string& text : raw) people.push_back({text, {}, 0});
  return people;
}

// Takes the entries by value, ranks them, and returns only their ranks, in input order.
std::vector<int> Ranks(std::vector<PersonEntry> people, const NameIndex& index,
                       OrderKind kind) {
  RankPeople(people, index, kind);
  std::vector<int> ranks;
  for (const PersonEntry& e : people) ranks.push_back(e.Rank);
  return ranks;
}

// A table as the program loads it and as the plain reading sees it.
struct TestTable {
  explicit TestTable(std::u16string_view text)
      : index(NameIndex::Parse(text)), slots(reference::ParseSlots(text)) {}
  // Lets a TestTable be passed wherever a const NameIndex& is expected, as in RankPeople and
  // Ranks.
  operator const NameIndex&() const { return index; }

  NameIndex index;
  std::vector<reference::NameIndexEntry> slots;
};

// Built once, on first use, and shared by every test that calls it.
const TestTable& WorkedTable() {
  static const TestTable table(u"丁\t3\r\n王\t5\r\n李\t12\r\n王\t40\r\n");
  return table;
}

TEST(RankPeopleTest, WorkedExample) {
  const std::vector<std::u16string> raw = {u"王丁丁", u"王 李（组长）",
                                           u"丁鑫(副)", u"王李", u"李"};
  std::vector<PersonEntry> people = Entries(raw);
  // The longest clean name, 王丁丁, has 3 characters, so each whole-name key has three segments,
  // which matches the 3 passed to SortKey below.
  RankPeople(people, WorkedTable(), OrderKind::kWholeName);
  struct Row {
    std::u16string clean, key;
    int rank;
  } whole[] = {
      {u"王丁丁", u"000050000300003", 2}, {u"王李", u"000050001200000", 3},
      {u"丁鑫", u"000030000鑫00000", 1},  {u"王李", u"000050001200000", 3},
      {u"李", u"000120000000000", 5},
  };
  // The two entries that clean to 王李 share rank 3, so the next rank is 5.
  for (size_t i = 0; i < people.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(people[i].CleanName, whole[i].clean);
    EXPECT_EQ(reference::SortKey(people[i].CleanName, 3, WorkedTable().slots,
                                 OrderKind::kWholeName),
              whole[i].key);
    EXPECT_EQ(people[i].Rank, whole[i].rank);
  }

  // Ranking the same entries again is allowed. A surname key is the first value, then the length
  // in number form, then the rest padded to two segments: 王李 gives 00005, 00002, 00012, 00000.
  RankPeople(people, WorkedTable(), OrderKind::kSurname);
  Row surname[] = {
      {u"王丁丁", u"00005000030000300003", 4},
      {u"王李", u"00005000020001200000", 2},
      {u"丁鑫", u"00003000020000鑫00000", 1},
      {u"王李", u"00005000020001200000", 2},
      {u"李", u"00012000010000000000", 5},
  };
  for (size_t i = 0; i < people.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reference::SortKey(people[i].CleanName, 3, WorkedTable().slots,
                                 OrderKind::kSurname),
              surname[i].key);
    EXPECT_EQ(people[i].Rank, surname[i].rank);
    // Ranking never changes RawText, even where the remark and space are cut from CleanName.
    EXPECT_EQ(people[i].RawText, raw[i]);
  }
}

TEST(RankPeopleTest, CleanNames) {
  struct Case {
    const char* label;
    std::u16string raw, clean;
  } cases[] = {
      {"spaces removed", u"王 李", u"王李"},
      {"ASCII remark", u"王丁(经理)", u"王丁"},
      {"full-width remark", u"王丁（经理）", u"王丁"},
      {"full-width bracket first", u"王（甲）(乙)", u"王"},
      {"ASCII bracket first", u"王(甲)（乙）", u"王"},
      {"text after the remark dropped", u"王(甲)李", u"王"},
      {"bracket at the start", u"(王)", u""},
      {"full-width bracket at the start", u"（王）", u""},
      {"only spaces", u"   ", u""},
      {"spaces before the remark", u"王丁 (经理)", u"王丁"},
      {"closing bracket stays", u"王)", u"王)"},
      {"only U+0020 is removed", u"王\u3000李", u"王\u3000李"},
  };
  // The cases show that only U+0020 is removed and that the name is cut at whichever bracket, ( or
  // （, comes first, while a closing bracket stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<PersonEntry> people = Entries({c.raw});
    RankPeople(people, WorkedTable(), OrderKind::kSurname);
    EXPECT_EQ(people[0].CleanName, c.clean);
    EXPECT_EQ(people[0].RawText, c.raw);
  }
}

TEST(RankPeopleTest, OrderOfNames) {
  // 丙 9, 甲 10, 零 0, 负 -5, 负负 -3; 鑫 and 鍪 are not listed.
  const TestTable index(
      u"丁\t3\r王\t5\r李\t12\r丙\t9\r甲\t10\r零\t0\r负\t-5\r三\t-3\r同\t12\r");
  // An unlisted segment such as 0000鑫 beats 00009 at the fifth unit, since 鑫 is above '9', and
  // loses to 00010 at the fourth, which places it between 9 and 10; ')' is below '0', so 王) comes
  // before 王.
  struct Case {
    const char* label;
    std::vector<std::u16string> names;
    OrderKind kind;
    std::vector<int> ranks;
  } cases[] = {
      {"unlisted sorts between 9 and 10",
       {u"甲", u"鑫", u"丙"},
       OrderKind::kWholeName,
       {3, 2, 1}},
      {"same with the surname kind",
       {u"甲", u"鑫", u"丙"},
       OrderKind::kSurname,
       {3, 2, 1}},
      {"unlisted by code unit", {u"鑫", u"鍪"}, OrderKind::kWholeName, {2, 1}},
      {"whole name: shorter first",
       {u"王丁", u"王"},
       OrderKind::kWholeName,
       {2, 1}},
      {"whole name: by second character",
       {u"王李", u"王丁丁"},
       OrderKind::kWholeName,
       {2, 1}},
      {"surname: length before second character",
       {u"王李", u"王丁丁"},
       OrderKind::kSurname,
       {1, 2}},
      {"unlisted ) before the end of a name",
       {u"王", u"王)"},
       OrderKind::kWholeName,
       {2, 1}},
      {"surname: length decides first",
       {u"王", u"王)"},
       OrderKind::kSurname,
       {1, 2}},
      {"value 0 ties with the end of a name",
       {u"王零", u"王"},
       OrderKind::kWholeName,
       {1, 1}},
      {"same value ties, later positions decide",
       {u"李丁", u"同丁", u"同王"},
       OrderKind::kWholeName,
       {1, 1, 3}},
      {"duplicates share a rank",
       {u"王", u"丁", u"丁", u"李"},
       OrderKind::kWholeName,
       {3, 1, 1, 4}},
      {"remark does not count",
       {u"王 李（组长）", u"王李"},
       OrderKind::kSurname,
       {1, 1}},
      {"negative before everything",
       {u"丁", u"负", u"三"},
       OrderKind::kWholeName,
       {3, 2, 1}},
      {"empty names before listed ones",
       {u"王", u"(甲)", u" "},
       OrderKind::kSurname,
       {3, 1, 1}},
      {"every name empty", {u"(甲)", u"  "}, OrderKind::kWholeName, {1, 1}},
      {"single entry", {u"王"}, OrderKind::kSurname, {1}},
      // The first characters of a key are compared packed together; these
      // names differ only beyond them.
      {"whole name: the 7th character decides",
       {u"王丁丁丁丁丁李", u"王丁丁丁丁丁丁"},
       OrderKind::kWholeName,
       {2, 1}},
      {"surname: the 7th character decides",
       {u"王丁丁丁丁丁李", u"王丁丁丁丁丁丁"},
       OrderKind::kSurname,
       {2, 1}},
      {"whole name: the 13th character decides",
       {u"王丁丁丁丁丁丁丁丁丁丁丁李", u"王丁丁丁丁丁丁丁丁丁丁丁丁",
        u"王丁丁丁丁丁丁丁丁丁丁丁负"},
       OrderKind::kWholeName,
       {3, 2, 1}},
      {"surname: the 13th character decides",
       {u"王丁丁丁丁丁丁丁丁丁丁丁李", u"王丁丁丁丁丁丁丁丁丁丁丁丁",
        u"王丁丁丁丁丁丁丁丁丁丁丁鑫"},
       OrderKind::kSurname,
       {3, 1, 2}},
      {"a longer name with equal beginnings: filler against 0 and 3",
       {u"王丁丁丁丁丁丁丁", u"王丁丁丁丁丁丁丁零", u"王丁丁丁丁丁丁丁丁"},
       OrderKind::kWholeName,
       {1, 1, 3}},
      {"equal long names in a run of equal heads share a rank",
       {u"王丁丁丁丁丁丁李", u"王丁丁丁丁丁丁丁", u"王丁丁丁丁丁丁李",
        u"王丁丁丁丁丁丁丙"},
       OrderKind::kWholeName,
       {3, 1, 3, 2}},
  };
  // Negative values come first because '-' is below '0', and their magnitudes then compare as
  // text, so -3 (-00003) ranks before -5 (-00005).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Ranks(Entries(c.names), index, c.kind), c.ranks);
  }
}

// Characters beyond the BMP are one position each, looked up whole; the
// private-use and standard forms of a character are one for the look-up.
TEST(RankPeopleTest, OrderOfRareCharacters) {
  // 𫖯 and 䶮 listed, 𠀀 and 𠀁 not; 丙 9 and 甲 10 around the unlisted.
  const TestTable index(
      u"丁\t3\r王\t5\r李\t12\r丙\t9\r甲\t10\r𫖯\t40\r䶮\t30\r刘\t20\r"
      u"负\t-5\r");
  // A high surrogate with no low half; as one position, its segment is 0000 followed by that unit,
  // which is a prefix of 𠀀's segment.
  const std::u16string lone_high(1, char16_t{0xD840});
  // 王, the lone unit and 李 keys as 00005, 0000 plus the unit, 00012, against 00005, 0000𠀀, 00000
  // for 王𠀀. After the shared high unit, the '0' of 00012 is below the low surrogate, so the lone
  // one comes first.
  struct Case {
    const char* label;
    std::vector<std::u16string> names;
    OrderKind kind;
    std::vector<int> ranks;
  } cases[] = {
      {"listed supplementary by its value",
       {u"王𫖯", u"王李"},
       OrderKind::kWholeName,
       {2, 1}},
      {"unlisted supplementary between 9 and 10",
       {u"甲", u"𠀀", u"丙"},
       OrderKind::kWholeName,
       {3, 2, 1}},
      {"unlisted BMP below the pair's high surrogate comes first",
       {u"王𠀀", u"王鑫"},
       OrderKind::kWholeName,
       {2, 1}},
      {"unlisted BMP above the pair's high surrogate comes after",
       {u"王\uFA0E", u"王𠀀"},
       OrderKind::kWholeName,
       {2, 1}},
      {"two unlisted pairs by code",
       {u"王𠀁", u"王𠀀"},
       OrderKind::kWholeName,
       {2, 1}},
      {"surname length counts characters, not units",
       {u"𫖯丁丁", u"𫖯𫖯"},
       OrderKind::kSurname,
       {2, 1}},
      {"unlisted surname beyond the BMP, then the length",
       {u"𠀀丁丁", u"𠀀王"},
       OrderKind::kSurname,
       {2, 1}},
      {"a pair is one position: the next character decides",
       {u"𫖯李", u"𫖯丁丁"},
       OrderKind::kWholeName,
       {2, 1}},
      {"private-use form and standard share a value",
       {u"刘\uE863", u"刘䶮", u"刘丁"},
       OrderKind::kWholeName,
       {2, 2, 1}},
      {"a lone high surrogate before the pair it starts",
       {u"王" + lone_high, u"王𠀀"},
       OrderKind::kWholeName,
       {1, 2}},
      {"a lone high surrogate and more before the pair it starts",
       {u"王" + lone_high + u"李", u"王𠀀"},
       OrderKind::kWholeName,
       {1, 2}},
      {"surname: fewer characters first, whatever the units",
       {u"王" + lone_high + u"李", u"王𠀀"},
       OrderKind::kSurname,
       {2, 1}},
      {"a negative value before a pair",
       {u"王𠀀", u"王负"},
       OrderKind::kWholeName,
       {2, 1}},
  };
  // Unlisted characters compare by UTF-16 unit, so 鑫, below 0xD840, precedes 𠀀, and U+FA0E, above
  // it, follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Ranks(Entries(c.names), index, c.kind), c.ranks);
    std::vector<reference::Entry> expected;
    for (const std::u16string& name : c.names) {
      expected.push_back({name, {}, {}, 0});
    }
    // The reference ranks from the slots read from the same text, so both readings must give the
    // expected ranks.
    reference::RankPeople(expected, index.slots, c.kind);
    std::vector<int> reference_ranks;
    for (const reference::Entry& e : expected) {
      reference_ranks.push_back(e.Rank);
    }
    EXPECT_EQ(reference_ranks, c.ranks);
  }
}

TEST(SortKeyTextTest, CharactersBeyondTheBmp) {
  const TestTable index(u"丁\t3\r𫖯\t40\r");
  const std::vector<reference::NameIndexEntry>& slots = index.slots;
  struct Case {
    const char* label;
    std::u16string name;
    int16_t batch_length;
    OrderKind kind;
    std::u16string key;
  } cases[] = {
      {"listed", u"𫖯丁", 2, OrderKind::kWholeName, u"0004000003"},
      {"length in characters", u"𫖯丁", 3, OrderKind::kSurname,
       u"00040000020000300000"},
      {"unlisted: both units after 0000", u"丁𠀀", 2, OrderKind::kWholeName,
       u"000030000𠀀"},
      {"unlisted surname", u"𠀀", 2, OrderKind::kSurname, u"0000𠀀0000100000"},
  };
  // The unlisted 𠀀 adds both of its units after 0000, so its segment is six units long, while the
  // length segment counts 𫖯丁 as 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(reference::SortKey(c.name, c.batch_length, slots, c.kind), c.key);
  }
}

TEST(RankPeopleTest, EmptyTableOrdersByCodeUnit) {
  // With an empty table every character is unlisted, so keys order by the characters' own code
  // units.
  const NameIndex empty;
  EXPECT_EQ(
      Ranks(Entries({u"王", u"丁", u"王丁"}), empty, OrderKind::kWholeName),
      (std::vector<int>{2, 1, 3}));
  // U+4E01 丁 < U+738B 王, but the length decides right after the surname.
  EXPECT_EQ(
      Ranks(Entries({u"王丁", u"王", u"丁王"}), empty, OrderKind::kSurname),
      (std::vector<int>{3, 2, 1}));
}

TEST(SortKeyTextTest, EmptyNames) {
  // With no name longer than 0 every key is empty; beside longer names an
  // empty name is all "00000", its length segment included.
  const std::vector<reference::NameIndexEntry>& slots = WorkedTable().slots;
  EXPECT_EQ(reference::SortKey(u"", 0, slots, OrderKind::kSurname), u"");
  EXPECT_EQ(reference::SortKey(u"", 0, slots, OrderKind::kWholeName), u"");
  EXPECT_EQ(reference::SortKey(u"", 2, slots, OrderKind::kSurname),
            u"000000000000000");
}

// The ranks must be those of the plain reading of the rules, on lists that
// mix every kind of segment (negative values, values below 10, unlisted
// characters below "0" and above "9", pairs listed and not, lone surrogates)
// in names of every length, most of them
// sharing long beginnings so that the order is decided past the packed head.
TEST(RankPeopleTest, AgreesWithTheReferenceOnRandomLists) {
  // The values reach both ends of the int16_t range, and 同 shares 12 with 李, so equal values from
  // different characters meet.
  const TestTable index(
      u"丁\t3\r王\t5\r李\t12\r零\t0\r九\t9\r十\t10\r负\t-5\r三\t-3\r"
      u"大\t32767\r小\t-32768\r同\t12\r𫖯\t40\r䶮\t-7\r𠀁\t4\r");
  // Units and characters: pairs listed and not, lone halves of pairs, the
  // private-use form of 䶮.
  const std::vector<std::u16string> alphabet = {
      u"丁",
      u"王",
      u"李",
      u"零",
      u"九",
      u"十",
      u"负",
      u"三",
      u"大",
      u"小",
      u"同",
      u"鑫",
      u"鍪",
      u")",
      u"）",
      u" ",
      u" ",
      u"𫖯",
      u"𠀀",
      u"𠀁",
      u"\uE863",
      u"䶮",
      std::u16string(1, char16_t{0xD840}),
      std::u16string(1, char16_t{0xDC00})};
  // A fixed seed keeps every round the same from run to run, so the round and entry printed on a
  // failure can be replayed.
  std::mt19937 random(20261213);
  auto random_text = [&](size_t length) {
    std::u16string text;
    while (text.size() < length) text += alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 1000; ++round) {
    // A few shared beginnings of up to 20 units; each name takes one of
    // them, or none, and a short random ending.
    std::vector<std::u16string> stems = {u""};
    // Besides the empty stem there are zero to two stems of 0 to 20 units, and each list below has
    // 1 to 12 entries.
    for (size_t n = random() % 3; n > 0; --n) {
      stems.push_back(random_text(random() % 21));
    }
    std::vector<PersonEntry> people(1 + random() % 12);
    std::vector<reference::Entry> expected;
    for (PersonEntry& entry : people) {
      entry.RawText =
          stems[random() % stems.size()] + random_text(random() % 4);
      expected.push_back({entry.RawText, {}, {}, 0});
    }
    const OrderKind kind =
        random() % 2 ? OrderKind::kWholeName : OrderKind::kSurname;
    RankPeople(people, index, kind);
    reference::RankPeople(expected, index.slots, kind);
    for (size_t i = 0; i < people.size(); ++i) {
      // ASSERT stops at the first disagreement, so one bad round does not flood the log.
      ASSERT_EQ(people[i].CleanName, expected[i].CleanName);
      ASSERT_EQ(people[i].Rank, expected[i].Rank)
          << "round " << round << " entry " << i << " kind "
          << static_cast<int>(kind);
    }
  }
}

TEST(RankPeopleTest, LengthLimits) {
  // 32767 units is the longest name accepted, and 王 (5) still ranks after 丁 (3).
  const std::u16string long_name(32767, u'王');
  std::vector<PersonEntry> ok = Entries({long_name, u"丁"});
  RankPeople(ok, WorkedTable(), OrderKind::kWholeName);
  EXPECT_EQ(ok[0].Rank, 2);
  EXPECT_EQ(ok[1].Rank, 1);

  struct Case {
    const char* label;
    std::u16string raw;
    std::string message;
  } failing[] = {
      {"name of 32,768 units", std::u16string(32768, u'王'),
       "overflow failure: a name is 32768 characters long, at most 32767"},
      {"（ at 32,768 after ( at 3",
       u"王丁(" + std::u16string(32764, u'李') + u"（",
       "overflow failure: a name has its first \"（\" at position 32768, "
       "beyond 32767"},
  };
  // In the second case 王丁( is 3 units and 32764 李 follow, so （ sits at 1-based position 32768, one
  // past the limit, though the ( at 3 would end the name first.
  for (const Case& c : failing) {
    SCOPED_TRACE(c.label);
    std::vector<PersonEntry> people = Entries({c.raw});
    EXPECT_FAILURE(RankPeople(people, WorkedTable(), OrderKind::kWholeName),
                   Failure::Kind::kOverflow, c.message);
  }
}

}  // namespace
}  // namespace lorvane
