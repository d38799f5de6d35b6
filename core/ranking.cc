#include "core/ranking.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/number_form.h"

namespace lorvane {
namespace {

// The name to sort by: RawText cut before its first "(" or "（", without
// ASCII spaces.
std::u16string CleanNameOf(const std::u16string& raw) {
  size_t ascii = raw.find(u'(');
  size_t full_width = raw.find(u'（');
  // Positions count from 1 and the full-width bracket's position is held in
  // 16 bits, even when an ASCII bracket comes first.
  if (full_width != std::u16string::npos && full_width + 1 > kInt16Max) {
    throw Failure::Overflow("a name has its first \"（\" at position " +
                            std::to_string(full_width + 1) + ", beyond 32767");
  }
  std::u16string_view kept(raw);
  kept = kept.substr(0, std::min(ascii, full_width));
  std::u16string clean;
  clean.reserve(kept.size());
  for (char16_t unit : kept) {
    if (unit != u' ') clean.push_back(unit);
  }
  return clean;
}

void AppendSegment(const NameIndex& index, char16_t unit, std::u16string& key) {
  if (std::optional<int16_t> value = index.FindOrderValue(unit)) {
    AppendNumberForm(*value, key);
  } else {
    // An unlisted character sorts by its own code unit after "0000".
    key.append(u"0000");
    key.push_back(unit);
  }
}

std::u16string SortKeyOf(const std::u16string& name, int16_t batch_length,
                         const NameIndex& index, int16_t order_kind) {
  std::u16string key;
  key.reserve(5 * (static_cast<size_t>(batch_length) + 1));
  for (size_t k = 0; k < static_cast<size_t>(batch_length); ++k) {
    if (k < name.size()) {
      AppendSegment(index, name[k], key);
    } else {
      key.append(u"00000");  // past the end of a shorter name
    }
    if (k == 0 && order_kind == kSurnameKind) {
      AppendNumberForm(static_cast<int16_t>(name.size()), key);
    }
  }
  return key;
}

}  // namespace

void RankPeople(std::vector<PersonEntry>& people, const NameIndex& index,
                int16_t order_kind) {
  if (people.size() > kInt16Max) {
    throw Failure::Overflow("too many names: " + std::to_string(people.size()) +
                            ", at most 32767");
  }
  int16_t batch_length = 0;  // the longest CleanName of the list
  for (PersonEntry& entry : people) {
    entry.CleanName = CleanNameOf(entry.RawText);
    if (entry.CleanName.size() > static_cast<size_t>(batch_length)) {
      if (entry.CleanName.size() > kInt16Max) {
        throw Failure::Overflow("a name is " +
                                std::to_string(entry.CleanName.size()) +
                                " characters long, at most 32767");
      }
      batch_length = static_cast<int16_t>(entry.CleanName.size());
    }
  }
  for (PersonEntry& entry : people) {
    entry.SortKey = SortKeyOf(entry.CleanName, batch_length, index, order_kind);
  }

  // Rank = 1 + the number of strictly smaller keys: sort positions by key,
  // then every run of equal keys takes the rank of its first member.
  std::vector<size_t> by_key(people.size());
  std::iota(by_key.begin(), by_key.end(), size_t{0});
  std::sort(by_key.begin(), by_key.end(), [&](size_t a, size_t b) {
    return people[a].SortKey < people[b].SortKey;
  });
  size_t run_start = 0;
  for (size_t i = 0; i < by_key.size(); ++i) {
    if (i > 0 && people[by_key[i - 1]].SortKey != people[by_key[i]].SortKey) {
      run_start = i;
    }
    people[by_key[i]].Rank = static_cast<int16_t>(run_start + 1);
  }
}

}  // namespace lorvane
