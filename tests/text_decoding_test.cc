/*
 * Tests DecodeText on byte strings: explicit encodings, byte-order marks, the automatic choice
 * among UTF-8, UTF-16, GB18030 and Big5, and the offset of the first undecodable byte, with
 * EncodingNamed and DisplayName checked last. Each table runs its rows under SCOPED_TRACE so a
 * failing row names its label. A successful decode leaves bad_byte empty and reports whether a
 * byte-order mark was dropped; a failed one leaves the text empty but still says which encoding
 * was read.
 */
#include "core/text_decoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lorvane {
namespace {

using namespace std::string_literals;

// Short names keep each case of the tables below on one or two lines.
constexpr TextEncoding kAuto = TextEncoding::kAuto;
constexpr TextEncoding kUtf8 = TextEncoding::kUtf8;
constexpr TextEncoding kUtf16Le = TextEncoding::kUtf16Le;
constexpr TextEncoding kUtf16Be = TextEncoding::kUtf16Be;
constexpr TextEncoding kGb18030 = TextEncoding::kGb18030;
constexpr TextEncoding kGbk = TextEncoding::kGbk;
constexpr TextEncoding kBig5 = TextEncoding::kBig5;

// Rows with kAuto show detection; the rest show that a forced encoding is used even where
// detection might choose another, as in the GB18030 row on bytes that are also valid UTF-8. Empty
// input reports UTF-8 without a mark, and in these rows auto reports code page 936 bytes as
// kGb18030, not kGbk.
TEST(TextDecodingTest, DecodesAndChooses) {
  struct Case {
    const char* label;
    std::string bytes;
    TextEncoding asked;
    std::u16string text;
    TextEncoding used;
    bool byte_order_mark;
  } cases[] = {
      {"empty", "", kAuto, u"", kUtf8, false},
      {"valid UTF-8 is UTF-8", "王丁\r\n", kAuto, u"王丁\r\n", kUtf8, false},
      {"UTF-8 byte-order mark dropped", "\xEF\xBB\xBF王", kAuto, u"王", kUtf8,
       true},
      {"UTF-16LE byte-order mark decides", "\xFF\xFE\x8B\x73\x01\x4E", kAuto,
       u"王丁", kUtf16Le, true},
      {"UTF-16BE byte-order mark decides", "\xFE\xFF\x73\x8B\x4E\x01", kAuto,
       u"王丁", kUtf16Be, true},
      {"GBK bytes are not UTF-8, so GB18030", "\xCD\xF5\xB6\xA1\r\n", kAuto,
       u"王丁\r\n", kGb18030, false},
      {"GB18030 four bytes: a character beyond the BMP",
       "\x95\x32\x82\x36\xCD\xF5", kAuto, u"\U00020000王", kGb18030, false},
      {"ideographic space in GBK", "\xCD\xF5\xA1\xA1\xB6\xA1", kGbk,
       u"王\u3000丁", kGbk, false},
      {"GBK forced on ASCII", "Tom", kGbk, u"Tom", kGbk, false},
      {"UTF-16LE forced, no mark", "\x8B\x73\x0A\x00"s, kUtf16Le, u"王\n",
       kUtf16Le, false},
      {"UTF-16LE forced, mark dropped", "\xFF\xFE\x8B\x73", kUtf16Le, u"王",
       kUtf16Le, true},
      {"UTF-8 forced on GBK-looking UTF-8", "王", kUtf8, u"王", kUtf8, false},
      {"GB18030 forced on bytes that are also UTF-8: 茅", "\xC3\xA9", kGb18030,
       u"茅", kGb18030, false},
      {"Big5 forced", "\xB1\x69\xA4\x54", kBig5, u"張三", kBig5, false},
      {"Big5 forced: a Hong Kong character", "\x87\x40", kBig5, u"\u43F0",
       kBig5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DecodedText decoded = DecodeText(c.bytes, c.asked);
    // Every row here decodes, so no bad byte may be reported.
    EXPECT_EQ(decoded.bad_byte, std::nullopt);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.encoding, c.used);
    EXPECT_EQ(decoded.byte_order_mark, c.byte_order_mark);
  }
}

// GB18030-2022's list of the two-byte codes it moved from private-use
// characters to standard ones; ICU 72 still reads the 2005 mapping.
TEST(TextDecodingTest, ReadsGb18030AsThe2022EditionDoes) {
  // Two bytes and the one UTF-16 unit the 2022 edition gives them.
  struct Move {
    const char* bytes;
    char16_t standard;
  } moves[] = {
      {"\xA6\xD9", u'\uFE10'}, {"\xA6\xDA", u'\uFE12'}, {"\xA6\xDB", u'\uFE11'},
      {"\xA6\xDC", u'\uFE13'}, {"\xA6\xDD", u'\uFE14'}, {"\xA6\xDE", u'\uFE15'},
      {"\xA6\xDF", u'\uFE16'}, {"\xA6\xEC", u'\uFE17'}, {"\xA6\xED", u'\uFE18'},
      {"\xA6\xF3", u'\uFE19'}, {"\xFE\x59", u'\u9FB4'}, {"\xFE\x61", u'\u9FB5'},
      {"\xFE\x66", u'\u9FB6'}, {"\xFE\x67", u'\u9FB7'}, {"\xFE\x6D", u'\u9FB8'},
      {"\xFE\x7E", u'\u9FB9'}, {"\xFE\x90", u'\u9FBA'}, {"\xFE\xA0", u'\u9FBB'},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(testing::PrintToString(std::string(move.bytes)));
    // The same mapping is expected whether GB18030 or GBK is forced or detection chooses the
    // reading.
    for (TextEncoding encoding :
         {TextEncoding::kGb18030, TextEncoding::kGbk, TextEncoding::kAuto}) {
      // Before 一 and the name 王小明, which auto detection reads as GBK.
      const DecodedText decoded = DecodeText(
          std::string(move.bytes) + "\xD2\xBB\r\n\xCD\xF5\xD0\xA1\xC3\xF7",
          encoding);
      // The moved character comes first, then 一, the CR LF and the name unchanged.
      EXPECT_EQ(decoded.text,
                std::u16string({move.standard, u'一'}) + u"\r\n王小明");
    }
  }
  // The neighbours that did not move keep ICU's reading.
  EXPECT_EQ(DecodeText("\xFE\x5A", TextEncoding::kGb18030).text, u"\u359E");
  // These codes sit next to moved ones and must still decode as ICU does.
  EXPECT_EQ(DecodeText("\xFE\x9F", TextEncoding::kGb18030).text, u"䶮");
}

// Without a byte-order mark the reading that looks most like Chinese names
// wins, and a second reading that looked nearly as likely is reported.
TEST(TextDecodingTest, AutoChoosesTheReadingThatGivesNames) {
  // `other` is expected only in the two rows where a second encoding also reads the bytes as
  // plausible names; plain ASCII, UTF-8 with Han and the UTF-16 rows leave it empty.
  struct Case {
    const char* label;
    std::string bytes;
    std::u16string text;
    TextEncoding used;
    std::optional<TextEncoding> other;
  } cases[] = {
      {"plain ASCII is UTF-8", "Tom Lee\r\n", u"Tom Lee\r\n", kUtf8,
       std::nullopt},
      {"UTF-8 with Han is UTF-8", "谢平\r\n", u"谢平\r\n", kUtf8, std::nullopt},
      {"UTF-8 with CJK punctuation only is UTF-8: GBK would give 锛", "，\n",
       u"，\n", kUtf8, std::nullopt},
      {"a no-break space in UTF-8: one character is no name, GBK's 聽 neither",
       "\xC2\xA0\n", u"\u00A0\n", kUtf8, std::nullopt},
      {"GBK that is valid UTF-8 as Cyrillic: 肖英 and 钱平",
       "\xD0\xA4\xD3\xA2\r\n\xC7\xAE\xC6\xBD\r\n", u"肖英\r\n钱平\r\n",
       kGb18030, kUtf8},
      {"UTF-16LE without a mark, a name spaced out",
       "\x18\x52\x00\x30\x68\x66\r\0\n\0"s, u"刘\u3000晨\r\n", kUtf16Le,
       std::nullopt},
      {"UTF-16LE without a mark", "\x8B\x73\x01\x4E\r\0\n\0"s, u"王丁\r\n",
       kUtf16Le, std::nullopt},
      {"UTF-16BE without a mark", "\x73\x8B\x4E\x01\0\n"s, u"王丁\n", kUtf16Be,
       std::nullopt},
      {"Big5: GBK would give kana and private use",
       "\xB1\x69\xA4\x54\r\n\xA7\xF5\xA5\x7C\r\n", u"張三\r\n李四\r\n", kBig5,
       std::nullopt},
      {"GBK names that Big5 reads as rarer characters",
       "\xCD\xF5\xD0\xA1\xC3\xF7\r\n\xB6\xA1\xD2\xBB\r\n\xC0\xEE\xCB\xC4\r\n",
       u"王小明\r\n丁一\r\n李四\r\n", kGb18030, std::nullopt},
      {"one Big5 name is Big5: GBK gives private use and kana",
       "\xB3\xAF\xA4\x6A\xA4\xE5", u"陳大文", kBig5, std::nullopt},
      {"郭蘭晨 in Big5 is 尝孽贬 in GBK, as common: GB18030 first, Big5 noted",
       "\xB3\xA2\xC4\xF5\xB1\xE1\r\n", u"尝孽贬\r\n", kGb18030, kBig5},
      {"UTF-8 without Han and no other reading", "Zoë\n", u"Zoë\n", kUtf8,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DecodedText decoded = DecodeText(c.bytes, kAuto);
    EXPECT_EQ(decoded.bad_byte, std::nullopt);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.encoding, c.used);
    EXPECT_EQ(decoded.other_reading, c.other);
  }
}

// A long text is judged by its start and decoded whole in the reading
// taken; a fault past the start still stops it.
TEST(TextDecodingTest, AutoJudgesALongTextByItsStart) {
  // Each line is 8 bytes of GBK and 10 of UTF-16LE, so 20000 lines give 160000 and 200000 bytes,
  // well past the 65536 asserted below.
  std::string gbk, utf16le;
  std::u16string text;
  for (int i = 0; i < 20000; ++i) {
    gbk += "\xCD\xF5\xD0\xA1\xC3\xF7\r\n";  // 王小明 in GBK
    utf16le += "\x8B\x73\x0F\x5C\x0E\x66\r\0\n\0"s;
    text += u"王小明\r\n";
  }
  ASSERT_GT(gbk.size(), size_t{1} << 16);
  const DecodedText long_gbk = DecodeText(gbk, kAuto);
  EXPECT_EQ(long_gbk.encoding, kGb18030);
  EXPECT_EQ(long_gbk.text, text);
  const DecodedText long_utf16 = DecodeText(utf16le, kAuto);
  EXPECT_EQ(long_utf16.encoding, kUtf16Le);
  EXPECT_EQ(long_utf16.text, text);
  // The appended byte sits at offset gbk.size(), beyond the part that decided the reading, so its
  // report shows the whole text is still decoded and checked.
  const DecodedText broken = DecodeText(gbk + "\xFF", kAuto);
  EXPECT_EQ(broken.encoding, kGb18030);
  EXPECT_EQ(broken.bad_byte, gbk.size());
}

// bad_byte is an offset into the input bytes, mark included: in the first row 王 fills bytes 0 to 2
// so the stray byte is 3, and in the UTF-16BE row the mark and one whole unit take bytes 0 to 3,
// leaving the cut unit at 4. A bad sequence is reported at its first byte, as the encoded
// surrogate at 0 shows.
TEST(TextDecodingTest, NamesTheFirstBadByte) {
  struct Case {
    const char* label;
    std::string bytes;
    TextEncoding asked;
    TextEncoding used;
    size_t bad_byte;
  } cases[] = {
      {"UTF-8: a byte that starts nothing", "王\xFF丁", kUtf8, kUtf8, 3},
      {"UTF-8: cut at the end", "王\xE4\xB8", kUtf8, kUtf8, 3},
      {"UTF-8: an encoded surrogate", "\xED\xA0\x80", kUtf8, kUtf8, 0},
      {"UTF-8: overlong", "ab\xC0\xAF", kUtf8, kUtf8, 2},
      {"UTF-16LE: odd length", "\x8B\x73\x01", kUtf16Le, kUtf16Le, 2},
      {"UTF-16LE: unpaired surrogate", "\x8B\x73\x00\xD8\x41\x00"s, kUtf16Le,
       kUtf16Le, 2},
      {"UTF-16BE mark, then a cut unit", "\xFE\xFF\x73\x8B\x4E", kAuto,
       kUtf16Be, 4},
      {"GBK: a lead byte before a space", "\xCD\xF5\x81 ", kGbk, kGbk, 2},
      {"GB18030: FF is never a byte of it", "\xCD\xF5\xFF", kGb18030, kGb18030,
       2},
      {"auto: no encoding reads it", "\xCD\xF5\xB6\xA1\xFF", kAuto, kGb18030,
       4},
      {"Big5: a lead byte before a line end", "\xB1\r\n", kBig5, kBig5, 0},
      {"GB18030: a lead byte cut at the end", "\xCD\xF5\xB6", kGb18030,
       kGb18030, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DecodedText decoded = DecodeText(c.bytes, c.asked);
    EXPECT_EQ(decoded.bad_byte, c.bad_byte);
    EXPECT_EQ(decoded.encoding, c.used);
    // A failed decode gives no text at all, not the part read before the bad byte, yet still
    // reports the encoding tried.
    EXPECT_EQ(decoded.text, u"");
  }
}

// EncodingNamed accepts only the lower-case names listed, so UTF-8 in capitals, utf8 and the empty
// string give nullopt; DisplayName is checked only for names that parse.
TEST(TextDecodingTest, EncodingNames) {
  struct Case {
    const char* name;
    std::optional<TextEncoding> encoding;
    const char* display;
  } cases[] = {
      {"auto", kAuto, "auto"},
      {"utf-8", kUtf8, "UTF-8"},
      {"utf-16le", kUtf16Le, "UTF-16LE"},
      {"utf-16be", kUtf16Be, "UTF-16BE"},
      {"gb18030", kGb18030, "GB18030"},
      {"gbk", kGbk, "GBK"},
      {"big5", kBig5, "Big5"},
      {"UTF-8", std::nullopt, ""},
      {"utf8", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodingNamed(c.name), c.encoding);
    if (c.encoding) {
      EXPECT_STREQ(DisplayName(*c.encoding), c.display);
    }
  }
}

}  // namespace
}  // namespace lorvane
