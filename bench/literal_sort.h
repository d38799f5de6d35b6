// A word-for-word sort request, kept only as a benchmark baseline: the table
// is searched slot by slot from slot 1, every key is compared with every key
// to rank, and the output is built in n + 1 passes over the list. It gives the
// same output as NameSorter; the program never uses it.
#ifndef LORVANE_BENCH_LITERAL_SORT_H_
#define LORVANE_BENCH_LITERAL_SORT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/name_index.h"
#include "core/window_ops.h"

namespace lorvane::bench {

// The table as its plain array of slots, without any index by character.
class LiteralIndex {
 public:
  explicit LiteralIndex(const NameIndex& loaded) : slots_(loaded.slots()) {}

  // Slots 1, 2, ... in turn; the first whose IndexChar is exactly `unit`.
  std::optional<int16_t> FindOrderValue(char16_t unit) const;

 private:
  std::vector<NameIndexEntry> slots_;
};

// One person as the word-for-word request keeps it, key text included.
struct LiteralEntry {
  std::u16string RawText;
  std::u16string CleanName;
  std::u16string SortKey;
  int16_t Rank = 0;
};

class LiteralSorter {
 public:
  LiteralSorter(WindowOps& window, const LiteralIndex& index)
      : window_(window), index_(index) {}

  // Trim, extract, rebuild the list, rank, render. Throws an overflow
  // failure past 32,767 pieces, like the program.
  void cmdOrder_Click();

  const std::vector<LiteralEntry>& People() const { return people_; }

 private:
  std::u16string ExtractNames();
  void RankPeople();
  void ShowResult();

  WindowOps& window_;
  const LiteralIndex& index_;
  std::vector<LiteralEntry> people_;
};

}  // namespace lorvane::bench

#endif  // LORVANE_BENCH_LITERAL_SORT_H_
