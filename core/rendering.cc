#include "core/rendering.h"

namespace lorvane {

std::vector<size_t> RenderOrder(const std::vector<PersonEntry>& people) {
  // A counting sort on Rank: stable, and linear in the number of entries.
  const size_t n = people.size();
  std::vector<size_t> first_of_rank(n + 2, 0);
  for (const PersonEntry& entry : people) {
    if (entry.Rank >= 0 && static_cast<size_t>(entry.Rank) <= n) {
      ++first_of_rank[static_cast<size_t>(entry.Rank) + 1];
    }
  }
  for (size_t v = 1; v < first_of_rank.size(); ++v) {
    first_of_rank[v] += first_of_rank[v - 1];
  }
  std::vector<size_t> order(first_of_rank[n + 1]);
  for (size_t i = 0; i < n; ++i) {
    int16_t rank = people[i].Rank;
    if (rank >= 0 && static_cast<size_t>(rank) <= n) {
      order[first_of_rank[static_cast<size_t>(rank)]++] = i;
    }
  }
  return order;
}

void AppendRendered(const PersonEntry& entry,
                    std::u16string_view separator_text, std::u16string& out) {
  if (separator_text == u"换行符") {
    out += entry.RawText;
    out += u"\r\n";
  } else if (separator_text == u"制表符") {
    out += entry.CleanName;
    out += u'\t';
  } else if (separator_text == u"空格") {
    out += entry.CleanName;
    out += u' ';
  } else if (separator_text == u"，") {
    out += entry.CleanName;
    out += u'，';
  }
}

}  // namespace lorvane
