#include "core/rendering.h"

#include <algorithm>

namespace lorvane {
namespace {

std::u16string_view SeparatorText(const ListSeparator& separator) {
  if (const auto* built_in = std::get_if<Separator>(&separator)) {
    return InfoOf(*built_in).text;
  }
  return std::get<std::u16string>(separator);
}

}  // namespace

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

void AppendEntry(const PersonEntry& entry, const ListSeparator& separator,
                 std::u16string& out) {
  const auto* built_in = std::get_if<Separator>(&separator);
  const bool whole = built_in && *built_in == Separator::kLineBreak;
  out += whole ? entry.RawText : entry.CleanName;
  out += SeparatorText(separator);
}

std::u16string Render(const std::vector<PersonEntry>& people,
                      const ListSeparator& separator, RenderOptions options) {
  const auto* built_in = std::get_if<Separator>(&separator);
  const bool whole = built_in && *built_in == Separator::kLineBreak;
  const std::u16string_view text =
      whole ? options.line_end : SeparatorText(separator);
  // The order of RenderOrder, without visiting the entries in it: rank
  // order is random in memory, and at 32,767 names nearly every entry would
  // miss the cache. The entries are read in list order twice: first to
  // measure each rank's share of the output, then to copy each entry to the
  // next place of its rank, so equal ranks keep their list order.
  const size_t n = people.size();
  auto rendered = [n](const PersonEntry& entry) {
    return entry.Rank >= 0 && static_cast<size_t>(entry.Rank) <= n;
  };
  auto written = [whole](const PersonEntry& entry) -> const std::u16string& {
    return whole ? entry.RawText : entry.CleanName;
  };
  // next_place[r + 1] is first the length of rank r's entries; after the
  // sums, next_place[r] is where rank r's next entry goes.
  std::vector<size_t> next_place(n + 2, 0);
  for (const PersonEntry& entry : people) {
    if (!rendered(entry)) continue;
    next_place[static_cast<size_t>(entry.Rank) + 1] +=
        written(entry).size() + text.size();
  }
  for (size_t r = 1; r < next_place.size(); ++r) {
    next_place[r] += next_place[r - 1];
  }
  std::u16string out(next_place[n + 1], u'\0');
  for (const PersonEntry& entry : people) {
    if (!rendered(entry)) continue;
    const std::u16string& entry_text = written(entry);
    size_t& place = next_place[static_cast<size_t>(entry.Rank)];
    char16_t* const at = out.data() + place;
    std::copy(entry_text.begin(), entry_text.end(), at);
    std::copy(text.begin(), text.end(), at + entry_text.size());
    place += entry_text.size() + text.size();
  }
  if (!options.final_separator && !out.empty()) {
    out.resize(out.size() - text.size());
  }
  return out;
}

}  // namespace lorvane
