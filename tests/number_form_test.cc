/*
 * Checks that AppendNumberForm appends an int16_t as an optional minus sign followed by its
 * magnitude zero-padded to five digits, across the whole range and after existing text.
 */
#include "tests/reference/number_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/utf.h"

namespace lorvane {
namespace {

std::string NumberForm(int16_t value) {
  std::u16string out;
  AppendNumberForm(value, out);
  return Utf16ToUtf8(out);
}

TEST(NumberFormTest, KnownValues) {
  EXPECT_EQ(NumberForm(0), "00000");
  EXPECT_EQ(NumberForm(12), "00012");
  EXPECT_EQ(NumberForm(32767), "32767");
  EXPECT_EQ(NumberForm(-5), "-00005");
  EXPECT_EQ(NumberForm(-32768), "-32768");
}

TEST(NumberFormTest, WholeRangeIsZeroPaddedMagnitudeWithSign) {
  for (int v = -32768; v <= 32767; ++v) {
    char expected[16];
    // v is an int, so negating -32768 gives 32768 without overflowing.
    std::snprintf(expected, sizeof expected, "%s%05d", v < 0 ? "-" : "",
                  v < 0 ? -v : v);
    ASSERT_EQ(NumberForm(static_cast<int16_t>(v)), expected) << v;
  }
}

TEST(NumberFormTest, AppendsToExistingText) {
  std::u16string key = u"0000鑫";
  AppendNumberForm(3, key);
  EXPECT_EQ(key, u"0000鑫00003");
}

}  // namespace
}  // namespace lorvane
