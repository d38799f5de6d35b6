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

Separator SeparatorOf(std::u16string_view item_text) {
  if (item_text == u"换行符") return Separator::kLineBreak;
  if (item_text == u"制表符") return Separator::kTab;
  if (item_text == u"空格") return Separator::kSpace;
  if (item_text == u"，") return Separator::kComma;
  return Separator::kNone;
}

void AppendRendered(const PersonEntry& entry, Separator separator,
                    std::u16string& out) {
  switch (separator) {
    case Separator::kLineBreak:
      out += entry.RawText;
      out += u"\r\n";
      break;
    case Separator::kTab:
      out += entry.CleanName;
      out += u'\t';
      break;
    case Separator::kSpace:
      out += entry.CleanName;
      out += u' ';
      break;
    case Separator::kComma:
      out += entry.CleanName;
      out += u'，';
      break;
    case Separator::kNone:
      break;
  }
}

}  // namespace lorvane
