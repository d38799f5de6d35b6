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
  const std::vector<size_t> order = RenderOrder(people);
  const auto* built_in = std::get_if<Separator>(&separator);
  const bool whole = built_in && *built_in == Separator::kLineBreak;
  const std::u16string_view text =
      whole ? options.line_end : SeparatorText(separator);
  auto written = [whole](const PersonEntry& entry) -> const std::u16string& {
    return whole ? entry.RawText : entry.CleanName;
  };
  // Rank order is random in memory: at 32,767 names, visiting the entries
  // in it misses the cache at nearly every entry. The entries are read in
  // list order only, once for their lengths and once to copy each to its
  // place in the output; the places are worked out in rank order over a
  // small array of lengths.
  std::vector<size_t> lengths(people.size());
  for (size_t i = 0; i < people.size(); ++i) {
    lengths[i] = written(people[i]).size();
  }
  constexpr size_t kNotRendered = static_cast<size_t>(-1);
  std::vector<size_t> places(people.size(), kNotRendered);
  size_t length = 0;
  for (size_t position : order) {
    places[position] = length;
    length += lengths[position] + text.size();
  }
  std::u16string out(length, u'\0');
  for (size_t i = 0; i < people.size(); ++i) {
    if (places[i] == kNotRendered) continue;
    const std::u16string& entry_text = written(people[i]);
    char16_t* const place = out.data() + places[i];
    std::copy(entry_text.begin(), entry_text.end(), place);
    std::copy(text.begin(), text.end(), place + entry_text.size());
  }
  if (!options.final_separator && !out.empty()) {
    out.resize(out.size() - text.size());
  }
  return out;
}

}  // namespace lorvane
