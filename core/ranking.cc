#include "core/ranking.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/limits.h"
#include "core/sort_key.h"

namespace lorvane {
namespace {

[[noreturn]] void ThrowBracketTooFar(size_t position) {
  const std::string at = std::to_string(position);
  const std::string limit = std::to_string(kMaxFullWidthBracketPosition);
  throw Failure::Overflow(
      "a name has its first \"（\" at position " + at + ", beyond " + limit,
      "有一个人名的第一个“（”在第 " + at + " 个字符处，超过了 " + limit +
          " 个字符的限制。");
}

// The name to sort by: RawText cut before its first "(" or "（", without
// ASCII spaces; written into `clean` in one pass over the kept part.
void SetCleanName(const std::u16string& raw, std::u16string& clean) {
  clean.resize(raw.size());
  char16_t* out = clean.data();
  size_t i = 0;
  for (; i < raw.size(); ++i) {
    const char16_t unit = raw[i];
    if (unit == u'(' || unit == u'（') break;
    if (unit != u' ') *out++ = unit;
  }
  clean.resize(static_cast<size_t>(out - clean.data()));
  // Positions count from 1 and the first full-width bracket's position is
  // held in 16 bits, even when an ASCII bracket comes first. Only a text
  // longer than the limit can have one beyond it.
  if (raw.size() > static_cast<size_t>(kMaxFullWidthBracketPosition)) {
    const size_t full_width = raw.find(u'（', i);
    if (full_width != std::u16string::npos &&
        full_width + 1 > static_cast<size_t>(kMaxFullWidthBracketPosition)) {
      ThrowBracketTooFar(full_width + 1);
    }
  }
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

// Replaces every code by its rank among the codes the list uses, the filler
// included: a list of names uses a few thousand characters, so its codes
// then take a dozen bits instead of eighteen and a whole short key fits in
// one word. Ranks keep the codes' order. Returns the rank of kFillerCode and
// the bits a rank needs.
std::pair<uint32_t, int> RankCodes(std::vector<uint32_t>& codes) {
  constexpr size_t kCodes = size_t{1} << kCodeBits;
  std::vector<uint64_t> used(kCodes / 64, 0);
  used[kFillerCode / 64] |= uint64_t{1} << (kFillerCode % 64);
  for (uint32_t code : codes) used[code / 64] |= uint64_t{1} << (code % 64);
  // Only the entries of used codes are written and read, so the map is left
  // uninitialised: most of its pages are never touched. (A plain new[]
  // rather than make_unique_for_overwrite, which the libc++ of Debian's
  // emscripten lacks.)
  const std::unique_ptr<uint32_t[]> rank(new uint32_t[kCodes]);
  uint32_t count = 0;
  for (size_t w = 0; w < used.size(); ++w) {
    for (uint64_t bits = used[w]; bits != 0; bits &= bits - 1) {
      rank[w * 64 + static_cast<size_t>(std::countr_zero(bits))] = count++;
    }
  }
  for (uint32_t& code : codes) code = rank[code];
  const int bits = std::max(1, static_cast<int>(std::bit_width(count - 1)));
  return {rank[kFillerCode], bits};
}

// One entry while sorting, in one word: the first codes of its key in the
// high bits, the first code highest, so that most comparisons never leave
// the word, and the entry's index in the low kEntryBits. A radix pass then
// moves eight bytes an entry.
using RankRecord = uint64_t;
constexpr int kEntryBits = 16;
constexpr RankRecord kEntryMask = (RankRecord{1} << kEntryBits) - 1;
static_assert(kMaxPieces <= kEntryMask, "an entry's index fits its bits");

uint32_t EntryOf(RankRecord r) { return static_cast<uint32_t>(r & kEntryMask); }
RankRecord HeadOf(RankRecord r) { return r >> kEntryBits; }

class KeySorter {
 public:
  KeySorter(const KeyCodes& keys, uint32_t filler, int bits)
      : keys_(keys),
        filler_(filler),
        bits_(bits),
        head_codes_(static_cast<size_t>((64 - kEntryBits) / bits)) {}

  RankRecord Record(uint32_t entry) const {
    const std::span<const uint32_t> codes = keys_.Of(entry);
    RankRecord head = 0;
    for (size_t i = 0; i < head_codes_; ++i) {
      head = (head << bits_) | (i < codes.size() ? codes[i] : filler_);
    }
    return head << kEntryBits | entry;
  }

  // Three-way comparison of the codes past the heads, a missing code
  // counting as the filler.
  int CompareTails(uint32_t a, uint32_t b) const {
    const std::span<const uint32_t> x = keys_.Of(a), y = keys_.Of(b);
    const size_t end = std::max(x.size(), y.size());
    for (size_t i = head_codes_; i < end; ++i) {
      const uint32_t p = i < x.size() ? x[i] : filler_;
      const uint32_t q = i < y.size() ? y[i] : filler_;
      if (p != q) return p < q ? -1 : 1;
    }
    return 0;
  }

  bool Equal(RankRecord a, RankRecord b) const {
    return HeadOf(a) == HeadOf(b) && CompareTails(EntryOf(a), EntryOf(b)) == 0;
  }

  // Puts the records in key order. A least-significant-digit radix sort on
  // the heads costs a few linear passes where comparison sorting would cost
  // n log n comparisons. A digit is one code when codes take at most
  // kMaxDigitBits, as in any list of a few thousand characters; digits on
  // which every key agrees cost no pass. Runs of equal heads are then
  // ordered by their tails, which only keys longer than a head have.
  void Sort(std::vector<RankRecord>& records, bool tails) const {
    if (records.empty()) return;
    constexpr int kMaxDigitBits = 12;
    const int digit_bits = std::min(bits_, kMaxDigitBits);
    const int head_bits = static_cast<int>(head_codes_) * bits_;
    const size_t radix = size_t{1} << digit_bits;
    const size_t digits =
        static_cast<size_t>((head_bits + digit_bits - 1) / digit_bits);
    auto digit = [&](RankRecord r, size_t d) {
      return static_cast<size_t>((r >> (kEntryBits + d * digit_bits)) &
                                 (radix - 1));
    };
    // Only digits on which the keys differ need a pass; every such digit's
    // counts are taken in one read of the records.
    RankRecord any = 0, all = ~RankRecord{0};
    for (const RankRecord r : records) {
      any |= r;
      all &= r;
    }
    std::vector<size_t> varying;
    for (size_t d = 0; d < digits; ++d) {
      if (digit(any ^ all, d) != 0) varying.push_back(d);
    }
    std::vector<uint32_t> counts(varying.size() * radix, 0);
    for (const RankRecord r : records) {
      for (size_t k = 0; k < varying.size(); ++k) {
        ++counts[k * radix + digit(r, varying[k])];
      }
    }
    // Each pass moves the records from one buffer to the other.
    const size_t n = records.size();
    const std::unique_ptr<RankRecord[]> spare(new RankRecord[n]);
    RankRecord* from = records.data();
    RankRecord* to = spare.get();
    for (size_t k = 0; k < varying.size(); ++k) {
      const size_t d = varying[k];
      uint32_t* count = counts.data() + k * radix;
      uint32_t position = 0;
      for (size_t v = 0; v < radix; ++v) {
        position += std::exchange(count[v], position);
      }
      for (const RankRecord* r = from; r != from + n; ++r) {
        to[count[digit(*r, d)]++] = *r;
      }
      std::swap(from, to);
    }
    if (from != records.data()) std::copy(from, from + n, records.data());
    if (!tails) return;
    for (auto run = records.begin(); run != records.end();) {
      auto end = std::find_if(run, records.end(), [&](RankRecord r) {
        return HeadOf(r) != HeadOf(*run);
      });
      std::sort(run, end, [&](RankRecord a, RankRecord b) {
        return CompareTails(EntryOf(a), EntryOf(b)) < 0;
      });
      run = end;
    }
  }

  size_t head_codes() const { return head_codes_; }

 private:
  const KeyCodes& keys_;
  const uint32_t filler_;
  const int bits_;
  const size_t head_codes_;
};

}  // namespace

void RankPeople(std::vector<PersonEntry>& people, const NameIndex& index,
                OrderKind order_kind) {
  size_t total_length = 0;
  for (PersonEntry& entry : people) {
    SetCleanName(entry.RawText, entry.CleanName);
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
  for (const PersonEntry& entry : people) {
    keys.starts.push_back(static_cast<uint32_t>(keys.codes.size()));
    AppendKeyCodes(entry.CleanName, index, order_kind, keys.codes);
  }
  keys.starts.push_back(static_cast<uint32_t>(keys.codes.size()));

  const auto [filler, bits] = RankCodes(keys.codes);
  const KeySorter sorter(keys, filler, bits);
  bool tails = false;  // some key is longer than a head
  std::vector<RankRecord> records;
  records.reserve(people.size());
  for (uint32_t i = 0; i < people.size(); ++i) {
    records.push_back(sorter.Record(i));
    tails |= keys.starts[i + 1] - keys.starts[i] > sorter.head_codes();
  }
  sorter.Sort(records, tails);

  // Rank = 1 + the number of strictly smaller keys: every run of equal keys
  // takes the rank of its first member. The ranks are gathered in a small
  // array first, so that the entries are written in one sequential pass
  // rather than in rank order across the whole list.
  std::vector<int16_t> ranks(people.size());
  size_t run_start = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0 && !sorter.Equal(records[i - 1], records[i])) run_start = i;
    ranks[EntryOf(records[i])] = static_cast<int16_t>(run_start + 1);
  }
  for (size_t i = 0; i < people.size(); ++i) people[i].Rank = ranks[i];
}

}  // namespace lorvane
