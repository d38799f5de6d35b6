#include "core/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lorvane {
namespace {

TEST(EscapedForDisplayTest, KeepsWhatShowsAndEscapesTheRest) {
  struct Case {
    const char* label;
    std::u16string text;
    std::string shown;
  } cases[] = {
      {"Chinese and ASCII as they are", u"王 abc，1", "王 abc，1"},
      {"NUL does not cut the text", std::u16string(u"3\0x", 3), "3\\x00x"},
      {"controls", u"\t\r\n\x7F\x85", "\\x09\\x0D\\x0A\\x7F\\x85"},
      {"undecodable bytes", u"\uFFFD", "\\uFFFD"},
      {"lone surrogates", std::u16string{0xD800, u'a', 0xDC00},
       "\\uD800a\\uDC00"},
      {"format and private-use characters", u"\u202E\uE000", "\\u202E\\uE000"},
      {"a supplementary ideograph shows", u"𫖯", "𫖯"},
      {"an unassigned supplementary code point", u"\U0003FFFE", "\\U0003FFFE"},
      {"a backslash is doubled", u"a\\x00", "a\\\\x00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(EscapedForDisplay(c.text), c.shown);
  }
}

}  // namespace
}  // namespace lorvane
