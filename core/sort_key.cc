#include "core/sort_key.h"

#include "core/order_kind.h"

namespace lorvane {

void AppendKeyCodes(std::u16string_view clean_name, const NameIndex& index,
                    int16_t order_kind, std::vector<uint32_t>& codes) {
  for (size_t k = 0; k < clean_name.size(); ++k) {
    std::optional<int16_t> value = index.FindOrderValue(clean_name[k]);
    codes.push_back(value ? ValueCode(*value) : UnlistedCode(clean_name[k]));
    if (k == 0 && order_kind == kSurnameKind) {
      codes.push_back(ValueCode(static_cast<int16_t>(clean_name.size())));
    }
  }
  // An empty name still has its length segment, "00000", which is the
  // filler code: nothing needs appending.
}

}  // namespace lorvane
