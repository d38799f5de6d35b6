// Which characters belong to a name. Besides spaces, ASCII parentheses and
// what code page 936 encodes in two bytes, every Han ideograph (unified, of
// any block, or compatibility), the radicals that stand for one, the name
// dots and the other spaces belong to a name; extraction writes a radical as
// its ideograph, a name dot as "·" and any space as U+0020. Invisible format
// characters belong to nothing: they are dropped.
#ifndef LORVANE_CORE_NAME_CHARACTERS_H_
#define LORVANE_CORE_NAME_CHARACTERS_H_

#include <array>
#include <cstdint>

namespace lorvane {

// What extraction does with a character.
enum class NameClass : uint8_t {
  kSeparator,     // ends the current name
  kHan,           // a Han ideograph: a name starts at its first one
  kMark,          // punctuation, a symbol or a number: kept inside a name,
                  // dropped at either end of it
  kOther,         // any other character a name keeps (kana, letters, …)
  kSpace,         // a mark, written as U+0020
  kNameDot,       // a mark, written as U+00B7
  kOpenBracket,   // "(" or "（": a mark that opens a remark after a name
  kCloseBracket,  // ")" or "）": a mark that closes one
  kEnumeration,   // "、" "，" "；": separates names outside a remark
  kDashOrPoint,   // ASCII "-" or ".": a name dot between two Han characters,
                  // else a separator
  kIgnorable,     // a default-ignorable code point: dropped
  kVariationSelector,  // kept after a Han character, else dropped
  kRadical,  // a radical standing for a Han ideograph (RadicalIdeograph)
};

// The name dot that extraction writes for every dot of a name.
constexpr char16_t kNameDot = u'\u00B7';

// True for a unified ideograph of any block (Unicode's Unified_Ideograph)
// and for a compatibility ideograph (an ideograph of the two compatibility
// blocks). A binary search of a dozen ranges.
bool IsHanIdeograph(char32_t c);

// True for a variation selector (Unicode's Variation_Selector), which a
// sort key passes over.
bool IsVariationSelector(char32_t c);

// The unified ideograph that the radical `c` stands for
// (EquivalentUnifiedIdeograph.txt, and NFKC for the Kangxi radicals), or 0
// when `c` is no such radical.
char32_t RadicalIdeograph(char32_t c);

// Four bits a code unit, from unit 0 on: its NameClass. Built when the
// program is compiled, from the built-in code page 936 and Unicode tables.
extern const std::array<uint64_t, 4096> kUnitNameClasses;

// The class of a code unit standing alone: a BMP character or a lone
// surrogate, which always separates. One table look-up, safe on any thread.
inline NameClass ClassOfUnit(char16_t unit) {
  const uint64_t bits = kUnitNameClasses[unit >> 4] >> ((unit & 15) * 4);
  return static_cast<NameClass>(bits & 15);
}

// The class of a character beyond the BMP: a Han ideograph, a variation
// selector, an ignorable code point, or a separator.
NameClass ClassOfSupplementary(char32_t c);

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_CHARACTERS_H_
