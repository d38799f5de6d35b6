#include "core/sort_key.h"

#include <cstdint>

#include "core/order_kind.h"

namespace lorvane {
namespace {

bool IsSurrogate(char16_t unit) { return (unit & 0xF800) == 0xD800; }
bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

// True when `name` holds a surrogate pair at `i`.
bool PairAt(std::u16string_view name, size_t i) {
  return IsHighSurrogate(name[i]) && i + 1 < name.size() &&
         IsLowSurrogate(name[i + 1]);
}

}  // namespace

void AppendKeyCodes(std::u16string_view clean_name, const NameIndex& index,
                    int16_t order_kind, std::vector<uint32_t>& codes) {
  // The length segment follows the first character's codes; it is filled
  // in once the characters are counted.
  size_t length_code = SIZE_MAX;
  size_t characters = 0;
  for (size_t i = 0; i < clean_name.size(); ++i, ++characters) {
    const char16_t unit = clean_name[i];
    if (IsSurrogate(unit) && PairAt(clean_name, i)) {
      const char16_t low = clean_name[i + 1];
      const char32_t c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                         (char32_t{low} - 0xDC00);
      if (std::optional<int16_t> value = index.FindOrderValue(c)) {
        codes.push_back(ValueCode(*value));
      } else {
        codes.push_back(UnlistedCode(unit));
        codes.push_back(LowSurrogateCode(low));
      }
      ++i;
    } else {
      std::optional<int16_t> value = index.FindUnitValue(unit);
      codes.push_back(value ? ValueCode(*value) : UnlistedCode(unit));
    }
    if (characters == 0 && order_kind == kSurnameKind) {
      length_code = codes.size();
      codes.push_back(0);
    }
  }
  if (length_code != SIZE_MAX) {
    codes[length_code] = ValueCode(static_cast<int16_t>(characters));
  }
  // An empty name still has its length segment, "00000", which is the
  // filler code: nothing needs appending.
}

}  // namespace lorvane
