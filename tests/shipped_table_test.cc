// Checks the character order table that ships with the program,
// data/NameIndex1.txt, as the core reads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/character_forms.h"
#include "core/cp936.h"
#include "core/name_index.h"
#include "tests/reference/reference_sorter.h"
#include "tests/support/icu_cp936.h"

#ifndef LORVANE_SHIPPED_TABLE
#error "LORVANE_SHIPPED_TABLE must name data/NameIndex1.txt"
#endif

namespace lorvane {
namespace {

// The characters of code page 936 that the table must list: every Han
// ideograph that code page 936 encodes in two bytes. The table lists more
// (Ext A, U+9FA6 onward and characters beyond the BMP, in GB 18030 form);
// tests/table/table_test.py checks those from the file's bytes.
bool BelongsInTable(char16_t unit) {
  bool han = unit == u'\u3007' ||                         // 〇
             (unit >= u'\u3021' && unit <= u'\u3029') ||  // 〡 … 〩
             (unit >= u'\u4E00' && unit <= u'\u9FA5') ||
             (unit >= u'\uF900' && unit <= u'\uFAFF');  // compatibility
  return han && IsDoubleByte(unit);
}

class ShippedTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new NameIndex(LoadNameIndexFile(LORVANE_SHIPPED_TABLE));
    slots_ = new std::vector<reference::NameIndexEntry>(
        reference::ParseSlots(DecodeTableText(Bytes()).text));
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
    delete slots_;
    slots_ = nullptr;
  }

  static std::string Bytes() {
    std::ifstream in(LORVANE_SHIPPED_TABLE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static int16_t ValueOf(char16_t unit) {
    std::optional<int16_t> value = table_->FindOrderValue(unit);
    EXPECT_TRUE(value.has_value()) << "U+" << std::hex << int(unit);
    return value.value_or(-1);
  }

  static NameIndex* table_;
  // The records as the plain reading of the format sees them.
  static std::vector<reference::NameIndexEntry>* slots_;
};

NameIndex* ShippedTableTest::table_ = nullptr;
std::vector<reference::NameIndexEntry>* ShippedTableTest::slots_ = nullptr;

TEST_F(ShippedTableTest, RecordsAreCrLfLinesWithoutByteOrderMark) {
  std::ifstream in(LORVANE_SHIPPED_TABLE, std::ios::binary);
  ASSERT_TRUE(in);
  std::string bytes((std::istreambuf_iterator<char>(in)),
                    std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  size_t lines = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++lines;
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }
  }
  EXPECT_EQ(lines, static_cast<size_t>(table_->last_index()));
}

// The loader reads GB18030's four-byte form too; every record that code
// page 936 reads must come out as code page 936 reads it. Four-byte records
// are what code page 936 turns into U+FFFD.
TEST_F(ShippedTableTest, LoadsTheRecordsCodePage936Reads) {
  const std::vector<reference::NameIndexEntry> as_before =
      reference::ParseSlots(DecodeCp936(Bytes()));
  ASSERT_EQ(slots_->size(), as_before.size());
  size_t compared = 0;
  for (size_t k = 1; k < as_before.size(); ++k) {
    const reference::NameIndexEntry& before = as_before[k];
    if (before.IndexChar.find(u'\uFFFD') != std::u16string::npos) continue;
    ++compared;
    ASSERT_EQ((*slots_)[k].IndexChar, before.IndexChar) << "record " << k;
    ASSERT_EQ((*slots_)[k].OrderValue, before.OrderValue) << "record " << k;
  }
  EXPECT_EQ(table_->last_index(), static_cast<int16_t>(slots_->size() - 1));
  EXPECT_GE(compared, 20933u);  // every character the table had before
}

// A value is one character's, but for a compatibility ideograph whose
// canonical decomposition is a listed character: the two are one character,
// so the ideograph takes exactly that value.
TEST_F(ShippedTableTest, ListsEveryCodePage936CharacterOnceWithItsOwnValue) {
  const std::vector<reference::NameIndexEntry>& slots = *slots_;
  ASSERT_GT(slots.size(), 1u);
  EXPECT_LE(slots.size() - 1, 32767u);
  std::map<char32_t, char32_t> canonical(CompatibilityIdeographs().begin(),
                                         CompatibilityIdeographs().end());

  // Every record holds a value; the records of characters beyond code page
  // 936 are not one code page 936 character and are left out of the count.
  std::map<char16_t, int16_t> listed;
  std::map<int16_t, std::vector<char16_t>> by_value;
  for (size_t k = 1; k < slots.size(); ++k) {
    const reference::NameIndexEntry& e = slots[k];
    EXPECT_GE(e.OrderValue, 10) << "record " << k;
    if (e.IndexChar.size() == 1) {
      by_value[e.OrderValue].push_back(e.IndexChar[0]);
    }
    if (e.IndexChar.size() != 1 || !BelongsInTable(e.IndexChar[0])) continue;
    char16_t unit = e.IndexChar[0];
    EXPECT_TRUE(listed.emplace(unit, e.OrderValue).second)
        << "U+" << std::hex << int(unit) << " listed twice";
  }

  size_t shared = 0;
  for (const auto& [value, units] : by_value) {
    if (units.size() == 1) continue;
    ++shared;
    std::vector<char16_t> own;
    for (char16_t unit : units) {
      if (!canonical.count(unit)) own.push_back(unit);
    }
    ASSERT_EQ(own.size(), 1u) << "value " << value << " used twice";
    for (char16_t unit : units) {
      if (unit == own[0]) continue;
      EXPECT_EQ(canonical[unit], own[0])
          << "U+" << std::hex << int(unit) << " shares value " << std::dec
          << value << " with another character than its canonical";
    }
  }
  EXPECT_GT(shared, 0u);

  size_t expected = 0;
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    char16_t u = static_cast<char16_t>(unit);
    if (!BelongsInTable(u)) continue;
    ++expected;
    auto it = listed.find(u);
    ASSERT_NE(it, listed.end()) << "U+" << std::hex << unit << " missing";
    EXPECT_EQ(table_->FindOrderValue(u), it->second);
  }
  EXPECT_EQ(listed.size(), expected);
}

// U+F92C is U+90CE 郎 canonically: a name sorts the same written either way.
TEST_F(ShippedTableTest, CompatibilityIdeographsTieWithTheirCanonical) {
  for (const auto& [compat, canonical] : CompatibilityIdeographs()) {
    if (compat > 0xFFFF || !BelongsInTable(static_cast<char16_t>(compat))) {
      continue;
    }
    EXPECT_EQ(ValueOf(static_cast<char16_t>(compat)),
              ValueOf(static_cast<char16_t>(canonical)))
        << "U+" << std::hex << int(compat);
  }
}

TEST_F(ShippedTableTest, CommonSurnamesComeInStrokeOrder) {
  const std::u16string surnames =
      u"于马王邓田冯朱刘许孙李杨肖吴何宋张陈林罗周郑赵胡袁徐高郭唐黄曹梁彭董蒋"
      u"韩曾谢蔡潘";
  for (size_t i = 1; i < surnames.size(); ++i) {
    EXPECT_LT(ValueOf(surnames[i - 1]), ValueOf(surnames[i]))
        << "position " << i;
  }
}

TEST_F(ShippedTableTest, PairsThatCatchTheClassicMistakes) {
  struct Case {
    char16_t first;
    char16_t second;
    const char* why;
  } cases[] = {
      // 竖钩 is a 竖, not a 折.
      {u'丁', u'厂', "丁 横竖钩 (12) before 厂 横撇 (13)"},
      {u'寸', u'大', "寸 横竖钩点 (124) before 大 横撇捺 (134)"},
      {u'刘', u'齐', "刘 …竖竖钩 (413422) before 齐 …撇竖 (413432)"},
      {u'李', u'杨', "李 子 is 横撇 竖钩 横 (1234521) before 杨 (1234533)"},
      {u'小', u'口', "小 竖钩 撇 点 (234) before 口 (251)"},
      // 艹 is three strokes.
      {u'苏', u'李', "苏 7 (艹 3) before 李 7 by 横竖竖 < 横竖撇"},
      {u'范', u'林', "范 8 (艹 3) before 林 8"},
      {u'董', u'韩', "董 12 (艹 3) before 韩 12"},
      // 辶 is three strokes.
      {u'过', u'刘', "过 6 (辶 3) before 刘 6"},
      {u'边', u'刘', "边 5 (辶 3) before 刘 6"},
      // 阝 is two strokes.
      {u'邓', u'田', "邓 4 (阝 2) before 田 5"},
      {u'陈', u'林', "陈 7 (阝 2) before 林 8"},
      {u'郑', u'赵', "郑 8 (阝 2) before 赵 9"},
      // Shapes of the same class: the primary form first.
      {u'干', u'于', "横横竖 before 横横竖钩"},
      {u'十', u'丁', "横竖 before 横竖钩"},
  };
  for (const Case& c : cases) {
    EXPECT_LT(ValueOf(c.first), ValueOf(c.second)) << c.why;
  }
}

}  // namespace
}  // namespace lorvane
