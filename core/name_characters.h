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

// True for a unified ideograph of any block (ICU's Unified_Ideograph) and
// for a compatibility ideograph (an ideograph of the two compatibility
// blocks).
bool IsHanIdeograph(char32_t c);

namespace name_characters_internal {
// 0 while a unit has not been classified yet, then its NameClass.
extern std::array<uint8_t, 65536> unit_classes;
NameClass ClassifyUnit(char16_t unit);
}  // namespace name_characters_internal

// The class of a code unit standing alone: a BMP character or a lone
// surrogate, which always separates. Each unit is classified the first time
// it is asked about and remembered; the first questions are not safe to ask
// from several threads at once.
inline NameClass ClassOfUnit(char16_t unit) {
  const uint8_t known = name_characters_internal::unit_classes[unit];
  return known != 0 ? static_cast<NameClass>(known)
                    : name_characters_internal::ClassifyUnit(unit);
}

// The class of a character beyond the BMP: kept when it is a Han
// ideograph, else a separator.
inline NameClass ClassOfSupplementary(char32_t c) {
  return IsHanIdeograph(c) ? NameClass::kKept : NameClass::kSeparator;
}

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_CHARACTERS_H_
