// The two orders of the ordering list, by the index of their item.
#ifndef LORVANE_CORE_ORDER_KIND_H_
#define LORVANE_CORE_ORDER_KIND_H_

#include <cstdint>

namespace lorvane {

// Order kind 0 ranks by surname first (the first character, then the length
// of the name, then the further characters); any other kind ranks by the
// characters of the whole name, position by position.
constexpr int16_t kSurnameKind = 0;
constexpr int16_t kWholeNameKind = 1;

}  // namespace lorvane

#endif  // LORVANE_CORE_ORDER_KIND_H_
