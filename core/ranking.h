// Sort keys and ranks: where each person of a list stands in stroke order.
#ifndef LORVANE_CORE_RANKING_H_
#define LORVANE_CORE_RANKING_H_

#include <cstdint>
#include <vector>

#include "core/name_index.h"
#include "core/order_kind.h"
#include "core/person_entry.h"

namespace lorvane {

// Sets CleanName and Rank of every entry from its RawText, the table and
// the order kind; leaves RawText and the order of entries alone. Rank is 1 +
// the number of entries whose sort key (core/sort_key.h) is smaller, so
// equal keys share a rank. Takes at most 32,767 entries (core/limits.h;
// the callers check). Throws an overflow failure for a "（" beyond position
// 32,767 or a CleanName longer than 32,767 units; entries may then be half
// done.
void RankPeople(std::vector<PersonEntry>& people, const NameIndex& index,
                OrderKind order_kind);

}  // namespace lorvane

#endif  // LORVANE_CORE_RANKING_H_
