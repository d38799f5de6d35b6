/*
 * Checks how an order table is read. NameIndex::Parse turns UTF-16 text into numbered slots of one
 * character and one 16-bit value, with slot 0 always empty. FindOrderValue answers with the first
 * slot that matches a character in any of its forms. Each reading is compared with the reference
 * parser and lookup, and the private-use pairs with the reference's own derivation. The file tests
 * load code page 936 and four-byte bytes, and every failure names its kind, the file and the
 * record.
 */
#include "core/name_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/character_forms.h"
#include "core/cp936.h"
#include "core/failure.h"
#include "tests/reference/reference_sorter.h"
#include "tests/support/expect_failure.h"
#include "tests/support/icu_cp936.h"
#include "tests/support/temp_dir.h"

namespace lorvane {
namespace {

using Slots = std::vector<std::pair<std::u16string, int16_t>>;

// Flattens the reference parser's entries to character and value pairs, the form the expected
// slots are written in.
Slots SlotsOf(const std::vector<reference::NameIndexEntry>& entries) {
  Slots slots;
  for (const reference::NameIndexEntry& e : entries)
    slots.push_back({e.IndexChar, e.OrderValue});
  return slots;
}

// Only CR ends a record, and every LF is dropped. So "丁\t3\n王\t5\n" reads as "丁\t3王\t5", one
// record of three fields, which leaves an empty slot with value 0. A record that is not exactly
// two TAB-separated fields keeps its slot but empty. Values may carry leading zeros, a sign and
// outer spaces.
TEST(NameIndexTest, RecordsTakeTheirSlots) {
  struct Case {
    const char* label;
    std::u16string text;
    Slots slots;  // slot 0 included
  } cases[] = {
      {"CR LF line ends",
       u"丁\t3\r\n王\t5\r\n",
       {{u"", 0}, {u"丁", 3}, {u"王", 5}}},
      {"CR alone", u"丁\t3\r王\t5\r", {{u"", 0}, {u"丁", 3}, {u"王", 5}}},
      {"LF CR", u"丁\t3\n\r王\t5\n\r", {{u"", 0}, {u"丁", 3}, {u"王", 5}}},
      {"LF alone ends no record: one record of three fields",
       u"丁\t3\n王\t5\n",
       {{u"", 0}, {u"", 0}}},
      {"no line end at all: one record", u"丁\t3", {{u"", 0}, {u"丁", 3}}},
      {"a last line without a line end is read",
       u"丁\t3\r\n王\t5",
       {{u"", 0}, {u"丁", 3}, {u"王", 5}}},
      {"nothing but LF after the last CR is no record",
       u"丁\t3\r\n\n",
       {{u"", 0}, {u"丁", 3}}},
      {"blank line keeps an empty slot",
       u"丁\t3\r\n\r\n王\t5\r\n",
       {{u"", 0}, {u"丁", 3}, {u"", 0}, {u"王", 5}}},
      {"one field or three fields keep an empty slot",
       u"丁3\r\n王\t5\t6\r\n",
       {{u"", 0}, {u"", 0}, {u"", 0}}},
      {"only CR LF", u"\r\n", {{u"", 0}, {u"", 0}}},
      {"empty first field is stored", u"\t7\r\n", {{u"", 0}, {u"", 7}}},
      {"long first field is stored whole",
       u"王 \t7\r\n王丁\t8\r\n",
       {{u"", 0}, {u"王 ", 7}, {u"王丁", 8}}},
      {"LF inside a record is dropped", u"丁\n\t3\r\n", {{u"", 0}, {u"丁", 3}}},
      {"value spellings",
       u"a\t00012\rb\t-3\rc\t 7 \rd\t+7\re\t32767\rf\t-32768\r",
       {{u"", 0},
        {u"a", 12},
        {u"b", -3},
        {u"c", 7},
        {u"d", 7},
        {u"e", 32767},
        {u"f", -32768}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NameIndex index = NameIndex::Parse(c.text);
    // last_index counts the records, since slot 0 comes first and is no record.
    EXPECT_EQ(index.last_index(), static_cast<int16_t>(c.slots.size() - 1));
    // Each slot that holds one character answers for it.
    for (const auto& [character, value] : c.slots) {
      // Empty and longer first fields are skipped, because asking with a single unit never finds
      // them.
      if (character.size() == 1) {
        EXPECT_EQ(index.FindOrderValue(character[0]), value);
      }
    }
    // The reference parser must read the same text to the same slots, slot 0 included.
    EXPECT_EQ(SlotsOf(reference::ParseSlots(c.text)), c.slots);
  }
}

TEST(NameIndexTest, FirstMatchingSlotWins) {
  // 王 is listed at 5 and again at 40, and answers 5. "王 " and "王丁" are two units each and never
  // match, and the "\t1" record stores an empty character with value 1.
  NameIndex index = NameIndex::Parse(
      u"丁\t3\r\n王\t5\r\n王 \t6\r\n李\t12\r\n\t1\r\n王丁\t2\r\n王\t40\r\n");
  EXPECT_EQ(index.FindOrderValue(u'王'), 5);
  EXPECT_EQ(index.FindOrderValue(u'李'), 12);
  EXPECT_EQ(index.FindOrderValue(u'鑫'), std::nullopt);
  // Slot 0 is empty yet never matches an empty character; a record whose
  // first field is not exactly one unit is never found.
  EXPECT_EQ(index.FindOrderValue(u' '), std::nullopt);
  EXPECT_EQ(NameIndex().FindOrderValue(u'\0'), std::nullopt);
  // Lines ending in LF alone run together into one record of three fields.
  EXPECT_EQ(NameIndex::Parse(u"王\t5\n李\t12\n").FindOrderValue(u'王'),
            std::nullopt);
}

// One character is one character, in whichever of its forms it is listed
// and asked for.
TEST(NameIndexTest, LooksUpWholeCharactersInEitherForm) {
  // A character beyond the BMP is listed as its surrogate pair and found by its code point, but
  // neither half alone finds it. Private-use and standard forms answer for each other, with the
  // earlier slot of either form winning. A compatibility ideograph takes its canonical's value
  // unless it is listed itself, wherever that slot stands. The canonical never takes the
  // compatibility's value.
  struct Case {
    const char* label;
    std::u16string table;
    char32_t asked;
    std::optional<int16_t> value;
  } cases[] = {
      {"beyond the BMP", u"丁\t3\r𫖯\t70\r", U'\U0002B5AF', 70},
      {"its high surrogate alone is not it", u"𫖯\t70\r", 0xD86D, {}},
      {"its low surrogate alone is not it", u"𫖯\t70\r", 0xDDAF, {}},
      {"a lone surrogate listed alone is found", u"\xD86D\t4\r", 0xD86D, 4},
      {"a pair and a unit make no character", u"𫖯丁\t70\r", U'\U0002B5AF', {}},
      {"Ext A", u"䶮\t42\r", U'䶮', 42},
      {"private-use form asked, standard listed", u"䶮\t42\r", 0xE863, 42},
      {"standard asked, private-use form listed", u"\uE863\t42\r", U'䶮', 42},
      {"first slot of either form wins: private-use first",
       u"\uE863\t5\r䶮\t9\r", U'䶮', 5},
      {"first slot of either form wins: standard first", u"䶮\t9\r\uE863\t5\r",
       0xE863, 9},
      {"a pair outside the ideographs: A8BC and ḿ", u"\u1E3F\t6\r", 0xE7C7, 6},
      {"compatibility ideograph takes its canonical's place", u"\u8C48\t7\r",
       U'\uF900', 7},
      {"unless the table lists it", u"\u8C48\t7\r\uF900\t8\r", U'\uF900', 8},
      {"even when it is listed after its canonical", u"\uF900\t8\r\u8C48\t7\r",
       U'\uF900', 8},
      {"the canonical does not take the compatibility's value",
       u"\uF900\t8\r",
       U'\u8C48',
       {}},
      {"compatibility supplement", u"\u4E3D\t11\r", U'\U0002F800', 11},
      {"supplement decomposing beyond the BMP", u"\U00020122\t12\r",
       U'\U0002F803', 12},
      {"unified ideograph in the compatibility block has no canonical",
       u"\u5599\t13\r",
       U'\uFA0E',
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const NameIndex index = NameIndex::Parse(c.table);
    EXPECT_EQ(index.FindOrderValue(c.asked), c.value);
    // The reference lookup must agree case by case.
    EXPECT_EQ(
        reference::FindOrderValue(reference::ParseSlots(c.table), c.asked),
        c.value);
  }
}

// GB18030-2022 moved eighteen codes off private use; a table that lists
// either form answers for both.
TEST(NameIndexTest, FormsMovedByGb18030Edition2022AreOneCharacter) {
  // Each listed form answers for its twin: E81E finds 9FB4's 30, and E78D finds FE10's 40. E864
  // answers for 9FBB only, not for 9FBA beside it.
  const NameIndex standard = NameIndex::Parse(u"\u9FB4\t30\r\uFE10\t40\r");
  EXPECT_EQ(standard.FindOrderValue(0xE81E), 30);
  EXPECT_EQ(standard.FindOrderValue(0xE78D), 40);
  const NameIndex private_use = NameIndex::Parse(u"\uE864\t50\r");
  EXPECT_EQ(private_use.FindOrderValue(0x9FBB), 50);
  EXPECT_EQ(private_use.FindOrderValue(0x9FBA), std::nullopt);
  EXPECT_EQ(reference::OtherForm(0xE81E), char32_t{0x9FB4});
  EXPECT_EQ(reference::OtherForm(0xFE19), char32_t{0xE796});
}

// The pairs come from the converters; the plain reading derives them code by
// code and must find the same ones.
TEST(NameIndexTest, PrivateUsePairsAreTheConvertersOwn) {
  // Each converter pair must round-trip both ways, through the reference OtherForm and through
  // TwinForm.
  const auto& pairs = PrivateUsePairs();
  ASSERT_FALSE(pairs.empty());
  EXPECT_NE(std::find(pairs.begin(), pairs.end(),
                      std::pair<char32_t, char32_t>(0xE863, U'䶮')),
            pairs.end());
  for (const auto& [private_use, standard] : pairs) {
    EXPECT_EQ(reference::OtherForm(private_use), standard);
    EXPECT_EQ(reference::OtherForm(standard), private_use);
    EXPECT_EQ(TwinForm(private_use), standard);
    EXPECT_EQ(TwinForm(standard), private_use);
  }
  size_t paired = 0;
  // Counts every private-use code from E000 to F8FF whose other form differs from itself.
  for (char32_t c = 0xE000; c <= 0xF8FF; ++c) {
    paired += reference::OtherForm(c) != c;
  }
  // Besides the converters' pairs, the eighteen that GB18030-2022 moved.
  EXPECT_EQ(paired, pairs.size() + 18);
  // A code without a twin maps to itself, as 丁 and E000 do.
  EXPECT_EQ(TwinForm(U'丁'), U'丁');
  EXPECT_EQ(TwinForm(0xE000), 0xE000u);
}

// A value that is not a number is a conversion failure, and one outside -32768..32767 is an
// overflow, however many digits it has. "\t" alone is two empty fields and fails on its empty
// value. Messages number records from 1.
TEST(NameIndexTest, ValueAndSizeFailuresNameTheRecord) {
  struct Case {
    const char* label;
    std::u16string text;
    Failure::Kind kind;
    std::string message;
  } cases[] = {
      {"letters", u"丁\t3\r\n王\tabc\r\n", Failure::Kind::kConversion,
       "conversion failure: record 2: value \"abc\" is not a number"},
      {"empty value", u"丁\t\r\n", Failure::Kind::kConversion,
       "conversion failure: record 1: value \"\" is not a number"},
      {"a single TAB", u"\t\r\n", Failure::Kind::kConversion,
       "conversion failure: record 1: value \"\" is not a number"},
      {"sign alone", u"丁\t-\r\n", Failure::Kind::kConversion,
       "conversion failure: record 1: value \"-\" is not a number"},
      {"inner blank", u"丁\t1 2\r\n", Failure::Kind::kConversion,
       "conversion failure: record 1: value \"1 2\" is not a number"},
      {"32768", u"丁\t32768\r\n", Failure::Kind::kOverflow,
       "overflow failure: record 1: value \"32768\" is outside -32768..32767"},
      {"-32769", u"丁\t-32769\r\n", Failure::Kind::kOverflow,
       "overflow failure: record 1: value \"-32769\" is outside -32768..32767"},
      {"many digits", u"丁\t99999999999999999999\r\n", Failure::Kind::kOverflow,
       "overflow failure: record 1: value \"99999999999999999999\" is outside "
       "-32768..32767"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FAILURE(NameIndex::Parse(c.text), c.kind, c.message);
  }
}

TEST(NameIndexTest, AtMost32767Records) {
  std::u16string text;
  // 32767 bare CRs are 32767 empty records, the most a 16-bit slot index can hold.
  for (int i = 0; i < 32767; ++i) text += u"\r";
  EXPECT_EQ(NameIndex::Parse(text).last_index(), 32767);
  // A last record without a line end counts too.
  EXPECT_FAILURE(NameIndex::Parse(text + u"丁\t1"), Failure::Kind::kOverflow,
                 "overflow failure: record 32768: the table holds more than "
                 "32767 records");
  text += u"\r";
  EXPECT_FAILURE(NameIndex::Parse(text), Failure::Kind::kOverflow,
                 "overflow failure: record 32768: the table holds more than "
                 "32767 records");
}

// Writes tables into a temporary folder and turns a thrown Failure into its kind and message.
class NameIndexFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name,
                              const std::string& bytes) {
    return dir_.Write(name, bytes);
  }

  // The failure of loading `path`, with the message in `message`.
  Failure::Kind LoadFailure(const std::filesystem::path& path,
                            std::string& message) {
    std::optional<Failure> failure =
        CaughtFailure([&] { LoadNameIndexFile(path); });
    // kOutOfRange stands for a load that did not fail. No case here expects that kind, and message
    // is then left as it was.
    if (!failure) return Failure::Kind::kOutOfRange;
    message = failure->what();
    return failure->kind();
  }

  TempDir dir_{"index"};
};

TEST_F(NameIndexFileTest, LoadsCodePage936Bytes) {
  // 丁 B6A1, 王 CDF5
  NameIndex index =
      LoadNameIndexFile(Write("t.txt", "\xB6\xA1\t3\r\n\xCD\xF5\t5\r\n"));
  EXPECT_EQ(index.FindOrderValue(u'丁'), 3);
  EXPECT_EQ(index.FindOrderValue(u'王'), 5);
}

TEST_F(NameIndexFileTest, LoadsFourByteRecords) {
  // Six characters are asked of five records, so at least one answer comes through another form,
  // as E863 gets 䶮's 4210.
  const NameIndex index =
      LoadNameIndexFile(LORVANE_TEST_FIXTURES "/four_byte_table.txt");
  struct Case {
    char32_t c;
    int16_t value;
  } cases[] = {
      {U'\U0002B5AF', 7010}, {U'䶮', 4210},    {0xE863, 4210},
      {U'\U00020000', 20},   {U'\u3400', 300}, {U'丁', 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.c));
    EXPECT_EQ(index.FindOrderValue(c.c), c.value);
  }
  EXPECT_EQ(index.last_index(), 5);
}

// Tables that code page 936 reads load to the same slots as before.
TEST_F(NameIndexFileTest, CodePage936FixturesLoadAsBefore) {
  for (const char* name : {"small_table.txt"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path path =
        std::filesystem::path(LORVANE_TEST_FIXTURES) / name;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)),
                            std::istreambuf_iterator<char>());
    // The reference parse of the code page 936 decoding is the expected result, and
    // DecodeTableText must give text that parses to the same slots.
    const Slots as_before = SlotsOf(reference::ParseSlots(DecodeCp936(bytes)));
    EXPECT_EQ(SlotsOf(reference::ParseSlots(DecodeTableText(bytes).text)),
              as_before);
    const NameIndex index = LoadNameIndexFile(path);
    EXPECT_EQ(index.last_index(), static_cast<int16_t>(as_before.size() - 1));
    for (const auto& [character, value] : as_before) {
      if (character.size() == 1) {
        // Only presence is checked: when a character is listed twice the first slot answers, so a
        // later slot's value need not be the answer.
        EXPECT_TRUE(index.FindOrderValue(character[0]).has_value());
      }
    }
  }
}

// Bytes that do not decode fail as conversion failures whose message names the file and the
// record. Records are counted as the parser counts them, a blank line included, so the third case
// fails at record 3.
TEST_F(NameIndexFileTest, UndecodableBytesFailNamingTheRecord) {
  struct Case {
    const char* label;
    std::string bytes;
    std::string record;  // how the message names the record
  } cases[] = {
      {"lead byte before a digit, in the value",
       "\xB6\xA1\t3\r\n\xCD\xF5\t\x81"
       "05\r\n",
       "record 2"},
      {"four bytes beyond U+10FFFF", "\xFE\x39\xFE\x39\t3\r\n", "record 1"},
      {"in a record that is no character and value",
       "\xB6\xA1\t3\r\n\r\n\x81\x30\r\n", "record 3"},
      {"a byte-order mark", "\xEF\xBB\xBF\xB6\xA1\t3\r\n", "record 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string message;
    EXPECT_EQ(LoadFailure(Write("bad.txt", c.bytes), message),
              Failure::Kind::kConversion);
    EXPECT_NE(message.find("bad.txt: " + c.record + ":"), std::string::npos)
        << message;
  }
  // Text after the last CR is a last record, and its bytes count.
  std::string tail_message;
  EXPECT_EQ(
      LoadFailure(Write("tail.txt", "\xB6\xA1\t3\r\n\x81\x30"), tail_message),
      Failure::Kind::kConversion);
  EXPECT_NE(tail_message.find("tail.txt: record 2:"), std::string::npos)
      << tail_message;
}

// Missing files and folders give kFileNotFound, and a directory or device gives a read failure
// carrying the system's reason. An empty file gives kInvalidBufferBound. LF-only lines, which
// Parse accepts as one record, make the file loader report kNotATable.
TEST_F(NameIndexFileTest, FileFailuresNameTheFile) {
  std::string message;
  EXPECT_EQ(LoadFailure(dir_.path() / "missing.txt", message),
            Failure::Kind::kFileNotFound);
  EXPECT_NE(message.find("missing.txt"), std::string::npos);
  EXPECT_EQ(LoadFailure(dir_.path() / "no_folder" / "x.txt", message),
            Failure::Kind::kFileNotFound);
  EXPECT_NE(message.find("no such file"), std::string::npos) << message;
  // Each says what the system said of the path.
  EXPECT_EQ(LoadFailure(dir_.path(), message), Failure::Kind::kReadFailure);
  EXPECT_NE(message.find("a directory, not a file"), std::string::npos)
      << message;
  EXPECT_EQ(LoadFailure("/dev/null", message), Failure::Kind::kReadFailure);
  EXPECT_EQ(message, "read failure: /dev/null: not a regular file");
  EXPECT_EQ(LoadFailure(Write("empty.txt", ""), message),
            Failure::Kind::kInvalidBufferBound);
  EXPECT_EQ(LoadFailure(Write("bad.txt", "\xB6\xA1\tabc\r\n"), message),
            Failure::Kind::kConversion);
  EXPECT_NE(message.find("bad.txt: record 1: value \"abc\""),
            std::string::npos);
  EXPECT_EQ(LoadFailure(Write("lf.txt", "\xB6\xA1\t3\n\xCD\xF5\t5\n"), message),
            Failure::Kind::kNotATable);
}

TEST_F(NameIndexFileTest, MegabyteValueIsQuotedInPart) {
  // A million-digit value is still an overflow. The message quotes only its first 40 characters
  // and an ellipsis, after the full file path.
  const std::string value(1'000'000, '9');
  std::string message;
  EXPECT_EQ(
      LoadFailure(Write("huge.txt", "\xB6\xA1\t" + value + "\r\n"), message),
      Failure::Kind::kOverflow);
  EXPECT_EQ(message,
            "overflow failure: " + (dir_.path() / "huge.txt").string() +
                ": record 1: value \"" + value.substr(0, 40) +
                "…\" is outside -32768..32767");
}

TEST_F(NameIndexFileTest, ChineseMessagesNameTheFileAndRecord) {
  // The length keeps the NUL in the value, which the message shows escaped as \x00 inside Chinese
  // quotes.
  const std::filesystem::path file =
      Write("bad.txt", std::string("\xB6\xA1\t3\0\r\n", 7));
  std::optional<Failure> failure =
      CaughtFailure([&] { LoadNameIndexFile(file); });
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->chinese(), "排序数据库文件“" + file.string() +
                                    "”：第 1 条记录的数值“3\\x00”不是数字。");
}

}  // namespace
}  // namespace lorvane
