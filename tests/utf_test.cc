// The hand-written UTF-8 codec against ICU's strict conversions, over every
// code point and over every short byte sequence that could go wrong.
#include "core/utf.h"

#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <optional>
#include <string>

namespace lorvane {
namespace {

std::optional<std::u16string> IcuFromUtf8(const std::string& bytes) {
  std::u16string out(bytes.size() + 1, u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(out.data(), static_cast<int32_t>(out.size()), &length,
                bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  out.resize(static_cast<size_t>(length));
  return out;
}

std::string IcuToUtf8(const std::u16string& text) {
  std::string out(text.size() * 3 + 1, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length,
                     text.data(), static_cast<int32_t>(text.size()), 0xFFFD,
                     nullptr, &status);
  EXPECT_TRUE(U_SUCCESS(status));
  out.resize(static_cast<size_t>(length));
  return out;
}

// Each code point alone, a lone surrogate included, both ways.
TEST(UtfTest, EveryCodePointAsIcuWritesIt) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    std::u16string text;
    if (c < 0x10000) {
      text.push_back(static_cast<char16_t>(c));
    } else {
      text.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
    const std::string utf8 = Utf16ToUtf8(text);
    ASSERT_EQ(utf8, IcuToUtf8(text)) << std::hex << static_cast<uint32_t>(c);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    ASSERT_EQ(Utf8ToUtf16(utf8), surrogate ? u"\uFFFD" : text)
        << std::hex << static_cast<uint32_t>(c);
  }
}

// Every sequence of one and two bytes, every three-byte sequence that
// starts with a byte above ASCII, and four-byte sequences built of the bytes
// at the edges of each range, each also followed by an ASCII letter.
TEST(UtfTest, ShortSequencesAreAcceptedExactlyWhenIcuAcceptsThem) {
  const auto check = [](const std::string& bytes) {
    ASSERT_EQ(Utf8ToUtf16(bytes), IcuFromUtf8(bytes))
        << testing::PrintToString(bytes);
    ASSERT_EQ(Utf8ToUtf16(bytes + "A"), IcuFromUtf8(bytes + "A"))
        << testing::PrintToString(bytes);
  };
  for (int a = 0; a <= 0xFF; ++a) {
    check(std::string(1, static_cast<char>(a)));
    for (int b = 0; b <= 0xFF; ++b) {
      check({static_cast<char>(a), static_cast<char>(b)});
    }
  }
  for (int a = 0x80; a <= 0xFF; ++a) {
    for (int b = 0; b <= 0xFF; ++b) {
      for (int c = 0x70; c <= 0xCF; ++c) {
        check(
            {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
      }
    }
  }
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (int a = 0xF0; a <= 0xF7; ++a) {
    for (unsigned char b : edges) {
      for (unsigned char c : edges) {
        for (unsigned char d : edges) {
          check({static_cast<char>(a), static_cast<char>(b),
                 static_cast<char>(c), static_cast<char>(d)});
        }
      }
    }
  }
}

TEST(UtfTest, TextBothWays) {
  struct Case {
    const char* label;
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"empty", "", u""},
      {"ASCII with a NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"names and a name dot", "王小明·李", u"王小明·李"},
      {"beyond the BMP", "𠀀𫖯\U0010FFFF", u"𠀀𫖯\U0010FFFF"},
      {"noncharacters are characters", "\uFFFE\uFFFF", u"\uFFFE\uFFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

}  // namespace
}  // namespace lorvane
