#include "core/ranking.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/limits.h"
#include "core/sort_key.h"

namespace lorvane {
namespace {

// The name to sort by: RawText cut before its first "(" or "（", without
// ASCII spaces.
std::u16string CleanNameOf(const std::u16string& raw) {
  size_t ascii = raw.find(u'(');
  size_t full_width = raw.find(u'（');
  // Positions count from 1 and the full-width bracket's position is held in
  // 16 bits, even when an ASCII bracket comes first.
  if (full_width != std::u16string::npos &&
      full_width + 1 > kMaxFullWidthBracketPosition) {
    const std::string position = std::to_string(full_width + 1);
    const std::string limit = std::to_string(kMaxFullWidthBracketPosition);
    throw Failure::Overflow("a name has its first \"（\" at position " +
                                position + ", beyond " + limit,
                            "有一个人名的第一个“（”在第 " + position +
                                " 个字符处，超过了 " + limit +
                                " 个字符的限制。");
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

// The key codes of every entry in one buffer; entry i owns
// codes[starts[i]] .. codes[starts[i + 1] - 1].
struct KeyCodes {
  std::vector<uint32_t> codes;
  std::vector<uint32_t> starts;

  std::span<const uint32_t> Of(uint32_t entry) const {
    return {codes.data() + starts[entry], starts[entry + 1] - starts[entry]};
  }
};

// The first kHeadCodes codes of a key packed into two words, so that most
// comparisons never leave the record being sorted.
constexpr size_t kCodesPerWord = 3;
constexpr size_t kHeadCodes = 2 * kCodesPerWord;

struct RankRecord {
  std::array<uint64_t, 2> head;
  uint32_t entry;
};

// Codes take kCodeBits bits each in a head, or kNarrowCodeBits when no key
// of the list holds an unlisted pair, which keeps the radix sort's digits
// those of a list of BMP names.
template <int kBits>
uint64_t PackCodes(std::span<const uint32_t> codes, size_t first) {
  uint64_t word = 0;
  for (size_t i = first; i < first + kCodesPerWord; ++i) {
    word = (word << kBits) | (i < codes.size() ? codes[i] : kFillerCode);
  }
  return word;
}

// Three-way comparison of two code runs past their heads, a missing code
// counting as the "00000" segment.
int CompareTails(std::span<const uint32_t> a, std::span<const uint32_t> b) {
  const size_t end = std::max(a.size(), b.size());
  for (size_t i = kHeadCodes; i < end; ++i) {
    uint32_t x = i < a.size() ? a[i] : kFillerCode;
    uint32_t y = i < b.size() ? b[i] : kFillerCode;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

int Compare(const RankRecord& a, const RankRecord& b, const KeyCodes& keys) {
  if (a.head != b.head) return a.head < b.head ? -1 : 1;
  return CompareTails(keys.Of(a.entry), keys.Of(b.entry));
}

// Puts the records in the order of their heads with a least-significant-
// digit radix sort: a few linear passes rather than n log n comparisons,
// which matters at tens of thousands of names. All digit counts are taken in
// one read of the records; digits on which every record agrees (the high
// digits of short names, mostly) cost no pass.
template <int kBits>
void SortByHeads(std::vector<RankRecord>& records) {
  constexpr int kDigitBits = 11;
  constexpr size_t kRadix = size_t{1} << kDigitBits;
  constexpr int kHeadBits = kCodesPerWord * kBits;
  constexpr int kDigitsPerWord = (kHeadBits + kDigitBits - 1) / kDigitBits;
  constexpr int kDigits = 2 * kDigitsPerWord;
  // Digit d, least significant first: the second word's digits, then the
  // first word's.
  auto digit = [](const RankRecord& r, int d) {
    const uint64_t word = r.head[d < kDigitsPerWord ? 1 : 0];
    const int shift = (d % kDigitsPerWord) * kDigitBits;
    return static_cast<size_t>((word >> shift) & (kRadix - 1));
  };
  std::vector<uint32_t> counts(kDigits * kRadix);
  for (const RankRecord& r : records) {
    for (int d = 0; d < kDigits; ++d) ++counts[d * kRadix + digit(r, d)];
  }
  std::vector<RankRecord> sorted(records.size());
  for (int d = 0; d < kDigits; ++d) {
    uint32_t* count = counts.data() + d * kRadix;
    if (count[digit(records.front(), d)] == records.size()) continue;
    uint32_t position = 0;
    for (size_t v = 0; v < kRadix; ++v) {
      const uint32_t here = count[v];
      count[v] = position;
      position += here;
    }
    for (const RankRecord& r : records) sorted[count[digit(r, d)]++] = r;
    records.swap(sorted);
  }
}

// Orders the records completely: by head, then, within a run of equal
// heads, by the codes past the head.
template <int kBits>
void SortRecords(std::vector<RankRecord>& records, const KeyCodes& keys) {
  if (records.empty()) return;
  SortByHeads<kBits>(records);
  auto run_start = records.begin();
  for (auto it = records.begin(); it != records.end(); ++it) {
    if (std::next(it) == records.end() || std::next(it)->head != it->head) {
      if (it != run_start) {
        std::sort(run_start, std::next(it),
                  [&](const RankRecord& a, const RankRecord& b) {
                    return CompareTails(keys.Of(a.entry), keys.Of(b.entry)) < 0;
                  });
      }
      run_start = std::next(it);
    }
  }
}

}  // namespace

void RankPeople(std::vector<PersonEntry>& people, const NameIndex& index,
                OrderKind order_kind) {
  size_t total_length = 0;
  for (PersonEntry& entry : people) {
    entry.CleanName = CleanNameOf(entry.RawText);
    if (entry.CleanName.size() > kMaxNameLength) {
      const std::string length = std::to_string(entry.CleanName.size());
      const std::string limit = std::to_string(kMaxNameLength);
      throw Failure::Overflow(
          "a name is " + length + " characters long, at most " + limit,
          "有一个人名长 " + length + " 个字符，一个人名最多只能有 " + limit +
              " 个字符。");
    }
    total_length += entry.CleanName.size() + 1;
  }

  KeyCodes keys;
  keys.codes.reserve(total_length);
  keys.starts.reserve(people.size() + 1);
  bool wide = false;  // some code needs more than kNarrowCodeBits
  for (const PersonEntry& entry : people) {
    keys.starts.push_back(static_cast<uint32_t>(keys.codes.size()));
    wide |= AppendKeyCodes(entry.CleanName, index, order_kind, keys.codes);
  }
  keys.starts.push_back(static_cast<uint32_t>(keys.codes.size()));

  // Rank = 1 + the number of strictly smaller keys: sort the keys, then
  // every run of equal keys takes the rank of its first member.
  std::vector<RankRecord> records(people.size());
  for (uint32_t i = 0; i < records.size(); ++i) {
    std::span<const uint32_t> codes = keys.Of(i);
    records[i] = {
        wide ? std::array{PackCodes<kCodeBits>(codes, 0),
                          PackCodes<kCodeBits>(codes, kCodesPerWord)}
             : std::array{PackCodes<kNarrowCodeBits>(codes, 0),
                          PackCodes<kNarrowCodeBits>(codes, kCodesPerWord)},
        i};
  }
  if (wide) {
    SortRecords<kCodeBits>(records, keys);
  } else {
    SortRecords<kNarrowCodeBits>(records, keys);
  }
  size_t run_start = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0 && Compare(records[i - 1], records[i], keys) != 0) run_start = i;
    people[records[i].entry].Rank = static_cast<int16_t>(run_start + 1);
  }
}

}  // namespace lorvane
