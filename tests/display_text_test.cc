/*
 * Checks the two functions that turn UTF-16 text into printable UTF-8: EscapedForDisplay keeps
 * what shows and writes everything else as an escape, and ExcerptForDisplay cuts long text to a
 * count of whole characters before escaping it.
 */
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

TEST(ExcerptForDisplayTest, CutsLongTextAfterWholeCharacters) {
  const std::u16string megabytes(10'000'000, u'9');
  // max_characters counts code points, not UTF-16 units: four 𫖯 are eight units, and a limit of 2
  // keeps four units. The ellipsis appears only when something was cut, and the length of an
  // escape does not count toward the limit.
  struct Case {
    const char* label;
    std::u16string text;
    size_t max_characters;
    std::string shown;
  } cases[] = {
      {"short text whole", u"abc", 3, "abc"},
      {"empty", u"", 3, ""},
      {"cut after three", u"abcd", 3, "abc…"},
      {"a surrogate pair counts once and is never split", u"𫖯𫖯𫖯𫖯", 2,
       "𫖯𫖯…"},
      {"escapes are made of what is kept", std::u16string(u"\0\0\0", 3), 2,
       "\\x00\\x00…"},
      {"ten megabytes become forty characters", megabytes, kExcerptCharacters,
       std::string(kExcerptCharacters, '9') + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ExcerptForDisplay(c.text, c.max_characters), c.shown);
  }
}

}  // namespace
}  // namespace lorvane
