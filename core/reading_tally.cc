#include "core/reading_tally.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <bitset>
#include <memory>
#include <string>

#include "core/icu_converter.h"
#include "core/utf16.h"

namespace lorvane {
namespace {

using CommonSet = std::bitset<0x10000>;

// Adds the Han characters of the double-byte codes with lead bytes
// [first_lead, last_lead] and the given trail ranges, as `converter_name`
// reads them.
void AddHanOfCodes(
    CommonSet& set, const char* converter_name, unsigned first_lead,
    unsigned last_lead,
    std::initializer_list<std::pair<unsigned, unsigned>> trails) {
  std::string bytes;
  for (unsigned lead = first_lead; lead <= last_lead; ++lead) {
    for (const auto& [first, last] : trails) {
      for (unsigned trail = first; trail <= last; ++trail) {
        bytes += static_cast<char>(lead);
        bytes += static_cast<char>(trail);
      }
    }
  }
  ConverterPtr converter = OpenConverter(converter_name);
  std::u16string text(bytes.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  // Unmapped codes become U+FFFD (the default callback), which is no Han.
  const int32_t length =
      ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()),
                    static_cast<int32_t>(text.size()), bytes.data(),
                    static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return;
  for (int32_t i = 0; i < length; ++i) {
    const char16_t unit = text[static_cast<size_t>(i)];
    if (u_hasBinaryProperty(unit, UCHAR_UNIFIED_IDEOGRAPH)) set.set(unit);
  }
}

// The characters of everyday Chinese: GB2312's 6,763 (rows B0 to F7), the
// simplified ones, and Big5's 5,401 of the first level (A440 to C67E), the
// traditional ones. All lie in the Basic Multilingual Plane.
const CommonSet& CommonHan() {
  static const std::unique_ptr<CommonSet> set = [] {
    auto common = std::make_unique<CommonSet>();
    try {
      AddHanOfCodes(*common, "GBK", 0xB0, 0xF7, {{0xA1, 0xFE}});
      AddHanOfCodes(*common, "Big5", 0xA4, 0xC5, {{0x40, 0x7E}, {0xA1, 0xFE}});
      AddHanOfCodes(*common, "Big5", 0xC6, 0xC6, {{0x40, 0x7E}});
    } catch (...) {
      // Without the converters every reading counts as uncommon alike.
    }
    return common;
  }();
  return *set;
}

bool IsOdd(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
      return !(c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' ||
               c == u'\v');
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SURROGATE:
      return true;
    default:
      return u_hasBinaryProperty(static_cast<UChar32>(c),
                                 UCHAR_NONCHARACTER_CODE_POINT);
  }
}

bool IsLatinLetter(char32_t c) {
  return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

bool IsBreak(char32_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
}

}  // namespace

ReadingTally TallyReading(std::u16string_view text) {
  const CommonSet& common = CommonHan();
  ReadingTally tally;
  // What the character before was: a Latin letter, a Han character, or
  // anything else.
  enum class Kind { kOther, kLatin, kHan } before = Kind::kOther;
  // Whether the last character but spaces was a Han character.
  bool han_before_spaces = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() &&
        IsLowSurrogate(text[i + 1])) {
      c = CombineSurrogates(text[i], text[i + 1]);
      ++i;
    }
    ++tally.characters;
    Kind kind = Kind::kOther;
    if (c < 0x80) {
      if (IsLatinLetter(c)) {
        kind = Kind::kLatin;
      } else if (IsBreak(c)) {
        ++tally.breaks;
      } else if (c < 0x20 && IsOdd(c)) {
        ++tally.odd;
      }
    } else if (u_hasBinaryProperty(static_cast<UChar32>(c),
                                   UCHAR_UNIFIED_IDEOGRAPH)) {
      kind = Kind::kHan;
      ++tally.han;
      if (han_before_spaces) ++tally.han_pairs;
      if (c < 0x10000 && common.test(c)) ++tally.common_han;
    } else if (IsBreak(c)) {
      ++tally.breaks;
    } else if (IsOdd(c)) {
      ++tally.odd;
    }
    if ((kind == Kind::kHan && before == Kind::kLatin) ||
        (kind == Kind::kLatin && before == Kind::kHan)) {
      ++tally.odd;
    }
    before = kind;
    if (c != u' ' && c != u'\u3000') han_before_spaces = kind == Kind::kHan;
  }
  return tally;
}

bool LooksLikeNames(const ReadingTally& tally) {
  return tally.han_pairs > 0 && tally.odd * 100 <= tally.characters;
}

bool MoreCommonHan(const ReadingTally& a, const ReadingTally& b) {
  // a.common / a.characters > b.common / b.characters, without division.
  return a.common_han * b.characters > b.common_han * a.characters;
}

bool NearlyAsCommonHan(const ReadingTally& b, const ReadingTally& a) {
  return 4 * b.common_han * a.characters >= 3 * a.common_han * b.characters;
}

}  // namespace lorvane
