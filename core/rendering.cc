#include "core/rendering.h"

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
  // The text is sized once, at most every entry long: at 32,767 names it
  // is hundreds of kilobytes. The entries are measured in list order, which
  // reads memory in a line where rank order jumps about.
  size_t length = people.size() * text.size();
  for (const PersonEntry& entry : people) {
    length += (whole ? entry.RawText : entry.CleanName).size();
  }
  std::u16string out;
  out.reserve(length);
  for (size_t position : order) {
    out += whole ? people[position].RawText : people[position].CleanName;
    out += text;
  }
  if (!options.final_separator && !out.empty()) {
    out.resize(out.size() - text.size());
  }
  return out;
}

}  // namespace lorvane
