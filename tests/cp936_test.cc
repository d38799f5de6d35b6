#include "core/cp936.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>

namespace lorvane {
namespace {

// How many bytes code page 936 gives `unit`, through ICU's UnicodeString
// extraction; an unmappable unit comes back as the one-byte substitute.
int BytesThroughUnicodeString(char16_t unit) {
  icu::UnicodeString text(static_cast<UChar>(unit));
  char bytes[8];
  int32_t length = text.extract(0, 1, bytes, sizeof bytes, "GBK");
  // A unit without a mapping is written as GBK's substitution byte 0x1A.
  if (length == 1 && bytes[0] == 0x1A && unit != 0x1A) return 0;
  return length;
}

// Each unit is asked twice: the first answer converts it, the second comes
// from what the first remembered, and both must be right.
TEST(Cp936Test, DoubleByteTestAgreesWithConverterOnEveryCodeUnit) {
  for (int pass = 1; pass <= 2; ++pass) {
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
      char16_t u = static_cast<char16_t>(unit);
      ASSERT_EQ(IsDoubleByte(u), BytesThroughUnicodeString(u) == 2)
          << "pass " << pass << " unit " << std::hex << unit;
    }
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(IsDoubleByte(c.unit), c.double_byte);
  }
}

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

}  // namespace
}  // namespace lorvane
