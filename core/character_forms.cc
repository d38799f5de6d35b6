#include "core/character_forms.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "core/character_tables/tables.h"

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
