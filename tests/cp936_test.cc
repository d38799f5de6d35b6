/*
 * Tests the code page 936 helpers against ICU and against one another. IsDoubleByte must agree
 * with ICU's GBK converter on every UTF-16 unit. DecodeCp936 must decode any bytes without
 * failing, putting U+FFFD where a sequence is bad. DecodeTableText must give DecodeCp936's text on
 * every one- and two-byte sequence and list the offsets of its U+FFFD in invalid, while also
 * reading GB18030 four-byte sequences.
 */
#include "core/cp936.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "tests/support/icu_cp936.h"

namespace lorvane {
namespace {

// How many bytes code page 936 gives `unit`, through ICU's UnicodeString
// extraction; an unmappable unit comes back as the one-byte substitute.
int BytesThroughUnicodeString(char16_t unit) {
  // One unit alone, so each surrogate is converted unpaired.
  icu::UnicodeString text(static_cast<UChar>(unit));
  char bytes[8];
  // extract converts the one unit at index 0 into the buffer with the named code page and returns
  // the number of bytes written.
  int32_t length = text.extract(0, 1, bytes, sizeof bytes, "GBK");
  // A unit without a mapping is written as GBK's substitution byte 0x1A.
  if (length == 1 && bytes[0] == 0x1A && unit != 0x1A) return 0;
  return length;
}

// All 65536 units are compared; ASSERT stops at the first mismatch and prints the unit in hex.
TEST(Cp936Test, DoubleByteTestAgreesWithConverterOnEveryCodeUnit) {
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    char16_t u = static_cast<char16_t>(unit);
    ASSERT_EQ(IsDoubleByte(u), BytesThroughUnicodeString(u) == 2)
        << "unit " << std::hex << unit;
  }
}

TEST(Cp936Test, DoubleByteBoundaries) {
  struct Case {
    const char* label;
    char16_t unit;
    bool double_byte;
  } cases[] = {
      {"first unified ideograph", u'\u4E00', true},
      {"last GBK unified ideograph", u'\u9FA5', true},
      {"ideographic space A1A1", u'\u3000', true},
      {"full-width comma", u'\uFF0C', true},
      {"full-width left bracket", u'\uFF08', true},
      {"enumeration comma", u'\u3001', true},
      {"user-defined area start", u'\uE000', true},
      {"user-defined area end", u'\uE864', true},
      {"just past the user-defined area", u'\uE865', false},
      {"euro sign is the single byte 0x80", u'\u20AC', false},
      {"U+F8F5 is the single byte 0xFF", u'\uF8F5', false},
      {"lone high surrogate", static_cast<char16_t>(0xD800), false},
      {"lone low surrogate", static_cast<char16_t>(0xDFFF), false},
      {"ASCII letter", u'A', false},
      {"ASCII space", u' ', false},
      {"no-break space has no mapping", u'\u00A0', false},
      {"byte-order mark", u'\uFEFF', false},
  };
  // Each boundary is checked with IsDoubleByte alone, not against ICU.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(IsDoubleByte(c.unit), c.double_byte);
  }
}

// A bad trail byte is not swallowed: 81 20 gives U+FFFD and then the space, and a lead byte at the
// very end gives U+FFFD alone.
TEST(Cp936Test, DecodesInOnePieceWithoutFailing) {
  struct Case {
    const char* label;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"empty", "", u""},
      {"ASCII and ideographs", "A\xB6\xA1\t3\r\n", u"A丁\t3\r\n"},
      {"0x80 is the euro sign", "\x80", u"\u20AC"},
      {"0xFF is U+F8F5", "\xFF", u"\uF8F5"},
      {"A1A1 is the ideographic space", "\xA1\xA1", u"\u3000"},
      {"a byte-order mark is ordinary text", "\xEF\xBB\xBF", u"\u9518\uFFFD"},
      {"lead byte with a bad trail byte", "\x81\x20", u"\uFFFD "},
      {"lead byte at the end", "A\x81", u"A\uFFFD"},
      {"NUL stays", std::string("\0A", 2), std::u16string(u"\0A", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(DecodeCp936(c.bytes), c.text);
  }
}

// Offsets of every U+FFFD in `text`.
std::vector<size_t> ReplacementOffsets(const std::u16string& text) {
  // Offsets are UTF-16 unit indexes, in the same units as TableText's invalid offsets.
  std::vector<size_t> offsets;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\uFFFD') offsets.push_back(i);
  }
  return offsets;
}

// A table that code page 936 reads must read the same: every single byte and
// every pair of bytes (a lead byte before any byte, with a CR or an ASCII
// letter after it) decodes as code page 936 decodes it, and exactly its
// U+FFFD are reported as undecodable.
TEST(TableTextTest, EveryCodePage936SequenceDecodesAsBefore) {
  // second = -1 stands for no second byte, so each first byte is also tried alone; after is CR or
  // A, to show that a following byte does not change the result.
  for (int first = 0; first <= 0xFF; ++first) {
    for (int second = -1; second <= 0xFF; ++second) {
      for (const char* after : {"\r", "A"}) {
        std::string bytes(1, static_cast<char>(first));
        if (second >= 0) bytes += static_cast<char>(second);
        bytes += after;
        const std::u16string expected = DecodeCp936(bytes);
        const TableText decoded = DecodeTableText(bytes);
        ASSERT_EQ(decoded.text, expected)
            << std::hex << first << " " << second << " " << after;
        ASSERT_EQ(decoded.invalid, ReplacementOffsets(expected))
            << std::hex << first << " " << second << " " << after;
      }
      // Bytes outside 81–FE are not lead bytes, so they are tried only alone; pairs start only
      // with a lead.
      if (first < 0x81 || first > 0xFE) break;  // pairs only after a lead
    }
  }
}

// invalid comes from the decoding, not from a scan of the text: an encoded U+FFFD is no error. In
// "cut short before a CR", 98 38 F5 gives U+FFFD at 0, the 38 stays as 8, and F5 before the CR
// gives U+FFFD at 2, hence {0, 2}.
TEST(TableTextTest, FourByteSequencesAndWhatIsNeither) {
  struct Case {
    const char* label;
    std::string bytes;
    std::u16string text;
    std::vector<size_t> invalid;
  } cases[] = {
      {"Ext B 𫖯 U+2B5AF", "\x98\x38\xF5\x37\t1\r\n", u"𫖯\t1\r\n", {}},
      {"Ext B 𠀀 U+20000", "\x95\x32\x82\x36", u"𠀀", {}},
      {"Ext A 㐀 U+3400 in the BMP", "\x81\x39\xEE\x39", u"\u3400", {}},
      {"URO U+9FA6", "\x82\x35\x8F\x33", u"\u9FA6", {}},
      {"Ext H U+31350", "\x9A\x37\xF8\x36", u"\U00031350", {}},
      {"no-break space", "\x81\x30\x84\x32", u"\u00A0", {}},
      {"U+FFFD written out is no error", "\x84\x31\xA4\x37", u"\uFFFD", {}},
      {"between two-byte codes",
       "\xB6\xA1\x98\x38\xF5\x37\xCD\xF5",
       u"丁𫖯王",
       {}},
      {"䶮 as FE9F stays the code page 936 form", "\xFE\x9F", u"\uE863", {}},
      {"0x80 stays the euro sign", "\x80", u"\u20AC", {}},
      {"beyond U+10FFFF", "\xFE\x39\xFE\x39", u"\uFFFD", {0}},
      {"cut short before a CR", "\x98\x38\xF5\r", u"\uFFFD8\uFFFD\r", {0, 2}},
      {"third byte not a lead byte", "\x81\x30\x20\x30", u"\uFFFD0 0", {0}},
      {"a byte-order mark is neither",
       "\xEF\xBB\xBF\xB6\xA1\t1\r\n",
       u"锘\u6177\uFFFD\t1\r\n",
       {2}},
  };
  // Text and invalid offsets are checked separately, so a failure shows which one differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const TableText decoded = DecodeTableText(c.bytes);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.invalid, c.invalid);
  }
}

}  // namespace
}  // namespace lorvane
