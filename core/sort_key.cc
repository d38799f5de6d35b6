#include "core/sort_key.h"

#include "core/name_characters.h"
#include "core/order_kind.h"
#include "core/utf16.h"

namespace lorvane {

void AppendKeyCodes(std::u16string_view clean_name, const NameIndex& index,
                    OrderKind order_kind, std::vector<uint32_t>& codes) {
  // The length segment follows the first character's codes; it is filled
  // in once the characters are counted.
  size_t length_code = 0;
  int16_t characters = 0;
  const char16_t* const end = clean_name.data() + clean_name.size();
  for (const char16_t* p = clean_name.data(); p != end;) {
    const char16_t unit = *p++;
    if (IsHighSurrogate(unit) && p != end && IsLowSurrogate(*p)) {
      const char16_t low = *p++;
      const char32_t c = CombineSurrogates(unit, low);
      // A variation selector picks a glyph, not a character: no position.
      if (IsVariationSelector(c)) continue;
      if (std::optional<int16_t> value = index.FindOrderValue(c)) {
        codes.push_back(ValueCode(*value));
      } else {
        codes.push_back(UnlistedCode(unit));
        codes.push_back(LowSurrogateCode(low));
      }
    } else {
      // The unit's class says it in one look-up; the range search is
      // for characters beyond the BMP.
      if (ClassOfUnit(unit) == NameClass::kVariationSelector) continue;
      std::optional<int16_t> value = index.FindUnitValue(unit);
      codes.push_back(value ? ValueCode(*value) : UnlistedCode(unit));
    }
    if (characters++ == 0 && order_kind == OrderKind::kSurname) {
      length_code = codes.size();
      codes.push_back(0);
    }
  }
  // An empty name still has its length segment, "00000", which is the
  // filler code: nothing needs appending.
  if (characters > 0 && order_kind == OrderKind::kSurname) {
    codes[length_code] = ValueCode(characters);
  }
}

}  // namespace lorvane
