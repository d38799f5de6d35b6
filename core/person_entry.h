// One person of the current list, as extracted from the input and ranked.
#ifndef LORVANE_CORE_PERSON_ENTRY_H_
#define LORVANE_CORE_PERSON_ENTRY_H_

#include <cstdint>
#include <string>

namespace lorvane {

struct PersonEntry {
  std::u16string RawText;    // the entry as extracted, remark included
  std::u16string CleanName;  // RawText cut at its first bracket, no spaces
  std::u16string SortKey;    // the entry's place in stroke order
  int16_t Rank = 0;          // 0 until ranked, then 1 + smaller keys
};

}  // namespace lorvane

#endif  // LORVANE_CORE_PERSON_ENTRY_H_
