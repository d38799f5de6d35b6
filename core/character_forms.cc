#include "core/character_forms.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "core/character_tables/tables.h"
#include "core/gb18030_2022.h"

namespace lorvane {
namespace {

namespace tables = character_tables;

using CodePairs = std::vector<std::pair<char32_t, char32_t>>;

CodePairs ToVector(std::span<const tables::CodePair> pairs) {
  CodePairs out;
  out.reserve(pairs.size());
  for (const tables::CodePair& pair : pairs) {
    out.emplace_back(pair.from, pair.to);
  }
  return out;
}

// The private-use pairs turned round, in order of the standard form.
constexpr auto kStandardToPrivateUse = [] {
  std::array<tables::CodePair, std::size(tables::kPrivateUseTwins)> pairs{};
  for (size_t i = 0; i < pairs.size(); ++i) {
    pairs[i] = {tables::kPrivateUseTwins[i].to,
                tables::kPrivateUseTwins[i].from};
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const tables::CodePair& a, const tables::CodePair& b) {
              return a.from < b.from;
            });
  return pairs;
}();

}  // namespace

// The lists keep their vector form for their callers; each is copied from
// its table once, on the first call, which C++ makes safe on any thread.
const CodePairs& PrivateUsePairs() {
  static const CodePairs pairs = ToVector(tables::kPrivateUseTwins);
  return pairs;
}

char32_t TwinForm(char32_t c) {
  // The forms GB18030-2022 moved lie between U+9FB4 and U+FE19.
  if (c >= 0x9FB4 && c <= 0xFE19) {
    if (const char32_t standard = Gb18030Standard2022(c); standard != c) {
      return standard;
    }
    if (const char32_t private_use = Gb18030PrivateUse2005(c);
        private_use != c) {
      return private_use;
    }
  }
  if (const tables::CodePair* pair =
          tables::FindPair(tables::kPrivateUseTwins, c)) {
    return pair->to;
  }
  if (const tables::CodePair* pair =
          tables::FindPair(kStandardToPrivateUse, c)) {
    return pair->to;
  }
  return c;
}

const CodePairs& CompatibilityIdeographs() {
  static const CodePairs ideographs =
      ToVector(tables::kCompatibilityIdeographs);
  return ideographs;
}

}  // namespace lorvane
