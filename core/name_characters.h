// Which characters belong to a name. Besides spaces, ASCII parentheses and
// what code page 936 encodes in two bytes, every Han ideograph (unified, of
// any block, or compatibility), the name dots and the other spaces belong to
// a name; extraction writes a name dot as "·" and any space as U+0020.
#ifndef LORVANE_CORE_NAME_CHARACTERS_H_
#define LORVANE_CORE_NAME_CHARACTERS_H_

#include <array>
#include <cstdint>

namespace lorvane {

// What extraction does with a character.
enum class NameClass : uint8_t {
  kSeparator = 1,  // ends the current name
  kKept,           // belongs to a name, written as it is
  kNameDot,        // belongs to a name, written as U+00B7
  kSpace,          // belongs to a name, written as U+0020
};

// The name dot that extraction writes for every dot of a name.
constexpr char16_t kNameDot = u'\u00B7';

// True for a unified ideograph of any block (Unicode's Unified_Ideograph)
// and for a compatibility ideograph (an ideograph of the two compatibility
// blocks). A binary search of a dozen ranges.
bool IsHanIdeograph(char32_t c);

// Two bits a code unit, from unit 0 on: its NameClass less one. Built when
// the program is compiled, from the built-in code page 936 and Han tables.
extern const std::array<uint64_t, 2048> kUnitNameClasses;

// The class of a code unit standing alone: a BMP character or a lone
// surrogate, which always separates. One table look-up, safe on any thread.
inline NameClass ClassOfUnit(char16_t unit) {
  const uint64_t bits = kUnitNameClasses[unit >> 5] >> ((unit & 31) * 2);
  return static_cast<NameClass>((bits & 3) + 1);
}

// The class of a character beyond the BMP: kept when it is a Han
// ideograph, else a separator.
inline NameClass ClassOfSupplementary(char32_t c) {
  return IsHanIdeograph(c) ? NameClass::kKept : NameClass::kSeparator;
}

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_CHARACTERS_H_
