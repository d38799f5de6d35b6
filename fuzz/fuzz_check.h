// Helpers shared by the fuzz targets: a check that stops the run with a
// message (asserts vanish in optimised builds), and the memory guard that
// keeps a fuzz run from mistaking a very large list for a fault.
#ifndef LORVANE_FUZZ_FUZZ_CHECK_H_
#define LORVANE_FUZZ_FUZZ_CHECK_H_

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/name_extraction.h"

#define FUZZ_CHECK(condition)                                               \
  do {                                                                      \
    if (!(condition)) {                                                     \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                             \
      std::abort();                                                         \
    }                                                                       \
  } while (0)

namespace lorvane::fuzz {

// Every key of a request is about 5 units for each position of the longest
// name, so the keys of one request take entries x longest name x 10 bytes.
// That is by design, and a 200 KB input can ask for gigabytes; inputs above
// this bound are skipped rather than reported as out-of-memory.
constexpr size_t kKeyBudgetUnits = size_t{1} << 23;

// Whether the keys of a sort request on `input` (an upper bound: the text
// before its outer spaces are trimmed) stay within kKeyBudgetUnits. A request
// with more than 32,767 pieces is refused before any key is built.
inline bool KeysFitBudget(std::u16string_view input) {
  std::u16string names = ExtractNamesFrom(input);
  std::vector<std::u16string_view> pieces = SplitAtLineBreaks(names);
  if (pieces.size() > 32767) return true;
  size_t longest = 0;
  for (std::u16string_view piece : pieces)
    longest = std::max(longest, piece.size());
  longest = std::min<size_t>(longest, 32767);  // a longer name is refused
  return pieces.size() * (longest + 2) * 6 <= kKeyBudgetUnits;
}

}  // namespace lorvane::fuzz

#endif  // LORVANE_FUZZ_FUZZ_CHECK_H_
