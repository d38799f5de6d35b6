#include "core/sort_key.h"

#include "core/order_kind.h"

namespace lorvane {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Units of `name` that start a surrogate pair.
bool PairAt(std::u16string_view name, size_t i) {
  return IsHighSurrogate(name[i]) && i + 1 < name.size() &&
         IsLowSurrogate(name[i + 1]);
}

}  // namespace

size_t CharacterCount(std::u16string_view name) {
  size_t count = name.size();
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (PairAt(name, i)) {
      --count;
      ++i;
    }
  }
  return count;
}

void AppendKeyCodes(std::u16string_view clean_name, const NameIndex& index,
                    int16_t order_kind, std::vector<uint32_t>& codes) {
  for (size_t i = 0; i < clean_name.size(); ++i) {
    const char16_t unit = clean_name[i];
    if (PairAt(clean_name, i)) {
      const char16_t low = clean_name[i + 1];
      const char32_t c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                         (char32_t{low} - 0xDC00);
      if (std::optional<int16_t> value = index.FindOrderValue(c)) {
        codes.push_back(ValueCode(*value));
      } else {
        codes.push_back(UnlistedCode(unit));
        codes.push_back(LowSurrogateCode(low));
      }
    } else {
      std::optional<int16_t> value = index.FindOrderValue(unit);
      codes.push_back(value ? ValueCode(*value) : UnlistedCode(unit));
    }
    if (i == 0 && order_kind == kSurnameKind) {
      codes.push_back(
          ValueCode(static_cast<int16_t>(CharacterCount(clean_name))));
    }
    if (PairAt(clean_name, i)) ++i;
  }
  // An empty name still has its length segment, "00000", which is the
  // filler code: nothing needs appending.
}

}  // namespace lorvane
