// The character facts the ordering takes from ICU, built in: generator.cc
// beside this file asks ICU once and writes them into tables.inc, so the core
// needs no ICU to run. Each table is ICU's answer as it stands; the test
// character_tables.up_to_date runs the generator again and fails when a new
// ICU answers otherwise (`regenerate-unicode-tables` then rewrites the file).
#ifndef LORVANE_CORE_CHARACTER_TABLES_TABLES_H_
#define LORVANE_CORE_CHARACTER_TABLES_TABLES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "core/character_tables/table_layout.h"

// The tables themselves, all `inline constexpr` in
// lorvane::character_tables:
// - kCp936DoubleByte[1024], uint64_t: bit (unit % 64) of word (unit / 64) is
//   set when ICU's "GBK" converter (Windows code page 936) encodes the UTF-16
//   unit in two bytes; a unit it cannot encode, a lone surrogate included,
//   has no bit.
// - kCp936SingleByte[256], char16_t: what "GBK" decodes each byte to when it
//   stands alone and is no lead byte; kNoUnit for the lead bytes 81-FE.
// - kCp936TwoByte[126 * 190], char16_t: what "GBK" decodes each two-byte
//   code to (Cp936TwoByteIndex), kNoUnit where it decodes none.
// - kGb18030FourByte[], FourByteRun: every four-byte sequence that ICU's
//   "gb18030" converter decodes, in runs, by first_index.
// - kHanIdeographs[], CodeRange: the unified ideographs of every block
//   (Unified_Ideograph) and the ideographs of the two compatibility blocks,
//   by code point.
// - kPrintable[], CodeRange: the code points ICU's u_isprint accepts: not
//   controls, format characters, surrogates, private use or unassigned.
// - kPrivateUseTwins[], CodePair: the two-byte codes that "GBK" decodes to a
//   private-use character and "gb18030" to one that is not private-use,
//   private-use form first, by private-use form.
// - kCompatibilityIdeographs[], CodePair: every ideograph of the two
//   compatibility blocks whose canonical decomposition is one other
//   character, and that character, by compatibility ideograph.
#include "core/character_tables/tables.inc"

namespace lorvane::character_tables {

constexpr bool IsCp936DoubleByte(char16_t unit) {
  return (kCp936DoubleByte[unit >> 6] >> (unit & 63)) & 1;
}

// The code point that the four-byte sequence numbered `index` stands for, or
// kNoCodePoint.
constexpr char32_t Gb18030FourByte(uint32_t index) {
  const auto after = std::upper_bound(
      std::begin(kGb18030FourByte), std::end(kGb18030FourByte), index,
      [](uint32_t i, const FourByteRun& run) { return i < run.first_index; });
  if (after == std::begin(kGb18030FourByte)) return kNoCodePoint;
  const FourByteRun& run = *(after - 1);
  const uint32_t offset = index - run.first_index;
  return offset < run.count ? run.first + offset : kNoCodePoint;
}

// Whether `c` lies in one of `ranges`, which are in order and apart.
constexpr bool InRanges(std::span<const CodeRange> ranges, char32_t c) {
  const auto after = std::upper_bound(
      ranges.begin(), ranges.end(), c,
      [](char32_t code, const CodeRange& range) { return code < range.first; });
  return after != ranges.begin() && c <= (after - 1)->last;
}

// What `pairs`, in order of `from`, pair with `c`, or nullptr. A character
// outside the span of `pairs` is answered without a search.
constexpr const CodePair* FindPair(std::span<const CodePair> pairs,
                                   char32_t c) {
  if (pairs.empty() || c < pairs.front().from || c > pairs.back().from) {
    return nullptr;
  }
  const auto found = std::lower_bound(
      pairs.begin(), pairs.end(), c,
      [](const CodePair& pair, char32_t code) { return pair.from < code; });
  return found != pairs.end() && found->from == c ? &*found : nullptr;
}

}  // namespace lorvane::character_tables

#endif  // LORVANE_CORE_CHARACTER_TABLES_TABLES_H_
