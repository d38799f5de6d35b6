// One person of the current list, as extracted from the input and ranked.
// The entry's sort key lives only while the list is ranked (core/sort_key.h).
#ifndef LORVANE_CORE_PERSON_ENTRY_H_
#define LORVANE_CORE_PERSON_ENTRY_H_

#include <cstdint>
#include <string>

namespace lorvane {

struct PersonEntry {
  std::u16string RawText;    // the entry as extracted, remark included
  std::u16string CleanName;  // RawText cut at its first bracket, no spaces
  int16_t Rank = 0;          // 0 until ranked, then 1 + smaller keys
};

}  // namespace lorvane

#endif  // LORVANE_CORE_PERSON_ENTRY_H_
