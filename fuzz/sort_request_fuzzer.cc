// Fuzzes the core's sort request and rendering. The input text is made of
// arbitrary UTF-16 code units (lone surrogates included), with a small fixed
// table, both order kinds, every separator item and some wrong ones. The
// same request goes to the plain reading of the rules (tests/reference) on
// a window held in memory, and both must agree: the trimmed input, the
// prompt, the list with its ranks, the output for two separators, and
// whether a limit failed.
//
// Input layout: byte 0 flags, bytes 1-2 a repeat count, byte 3 the start and
// byte 4 the length of the repeated slice, then the text as little-endian
// code units. The repeat (flag 0x80) lets small inputs reach the 32,767
// limits; without it the text is taken as it is, which keeps runs fast.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/limits.h"
#include "core/name_extraction.h"
#include "core/name_index.h"
#include "core/rendering.h"
#include "core/separators.h"
#include "core/sort_request.h"
#include "fuzz/fuzz_check.h"
#include "tests/reference/reference_sorter.h"
#include "tests/support/memory_window.h"

namespace {

using lorvane::Failure;
using lorvane::MemoryWindow;

// Room for 32,768 two-unit names and a name of 40,000 units; more only slows
// the runs down.
constexpr size_t kMaxUnits = 70000;
constexpr size_t kMaxRanked = 512;

// The five separator items, then texts that are none of them.
const std::u16string kSeparators[] = {u"换行符", u"制表符", u"空格",
                                      u"，",     u"、",     u"",
                                      u"换行",   u"空格 ",  u"，，"};
constexpr size_t kSeparatorCount = std::size(kSeparators);
const int16_t kKinds[4] = {0, 1, 2, -1};

// Values of every sort: negative, zero, one digit, the extremes; a listed
// ")" and duplicate and malformed records; characters beyond the BMP, the
// private-use form of 䶮 and the canonical of the compatibility ideograph
// U+F900.
constexpr std::u16string_view kTableText =
    u"丁\t3\r\n王\t5\r\n李\t12\r\n王\t40\r\n丙\t9\r\n甲\t10\r\n零\t0\r\n"
    u"负\t-5\r\n末\t-32768\r\n顶\t32767\r\n)\t2\r\n\t1\r\n王丁\t8\r\n\r\n"
    u"𫖯\t40\r\n\uE863\t6\r\n豈\t11\r\n𠀁\t-2\r\n";

const lorvane::NameIndex& Table() {
  static const lorvane::NameIndex table = lorvane::NameIndex::Parse(kTableText);
  return table;
}

// The output area as the window shows `people` with the item `label`: an
// item that names no separator shows nothing.
std::u16string Shown(const std::vector<lorvane::PersonEntry>& people,
                     const std::u16string& label) {
  const std::optional<lorvane::Separator> separator =
      lorvane::SeparatorOfLabel(label);
  return separator ? lorvane::Render(people, *separator) : u"";
}

// One request through the core and through the reference on its window;
// everything they give must agree.
void SortBoth(const std::u16string& text, int16_t kind_index,
              const std::u16string& label, const std::u16string& next_label) {
  const lorvane::OrderKind kind = kind_index == 0
                                      ? lorvane::OrderKind::kSurname
                                      : lorvane::OrderKind::kWholeName;
  std::optional<lorvane::SortOutcome> outcome;
  std::optional<Failure::Kind> fast_failure, reference_failure;
  try {
    outcome = lorvane::Sort(Table(), text, kind);
  } catch (const Failure& failure) {
    fast_failure = failure.kind();
  }
  MemoryWindow window(text, kind_index, label);
  lorvane::reference::Sorter reference(
      window, lorvane::reference::ParseSlots(kTableText));
  try {
    reference.cmdOrder_Click();
  } catch (const Failure& failure) {
    reference_failure = failure.kind();
  }
  FUZZ_CHECK(fast_failure == reference_failure);
  FUZZ_CHECK(!fast_failure || *fast_failure == Failure::Kind::kOverflow);
  if (fast_failure) return;

  FUZZ_CHECK(outcome->trimmed_input == window.input);
  FUZZ_CHECK(outcome->prompt.has_value() == !window.messages.empty());
  if (outcome->prompt) {
    FUZZ_CHECK(window.messages.size() == 1);
    FUZZ_CHECK(*outcome->prompt == window.messages[0].prompt);
    FUZZ_CHECK(window.messages[0].title == lorvane::kPromptTitle);
    FUZZ_CHECK(outcome->people.empty() && !reference.People());
    return;
  }
  const auto& theirs = *reference.People();
  const auto& mine = outcome->people;
  FUZZ_CHECK(mine.size() == theirs.size());
  for (size_t i = 0; i < mine.size(); ++i) {
    FUZZ_CHECK(mine[i].RawText == theirs[i].RawText);
    FUZZ_CHECK(mine[i].CleanName == theirs[i].CleanName);
    FUZZ_CHECK(mine[i].Rank == theirs[i].Rank);
  }
  FUZZ_CHECK(window.output == Shown(mine, label));
  // Another separator renders the same list again.
  window.separator = next_label;
  reference.ComSepChar_Click();
  FUZZ_CHECK(window.output == Shown(mine, next_label));
}

// The reference's text keys take entries x longest name x 10 bytes, and its
// ranking compares every pair; larger lists are left to the tests. A request
// with too many pieces is refused before any key is built and stays in.
bool WorthRanking(const std::u16string& text) {
  const std::u16string names = lorvane::ExtractNamesFrom(text);
  const auto pieces = lorvane::SplitAtLineBreaks(names);
  if (pieces.size() > static_cast<size_t>(lorvane::kMaxPieces)) return true;
  size_t longest = 0;
  for (std::u16string_view piece : pieces) {
    longest = std::max(longest, piece.size());
  }
  longest = std::min<size_t>(longest, lorvane::kMaxNameLength + 1);
  return pieces.size() <= kMaxRanked &&
         pieces.size() * (longest + 2) * 6 <= (size_t{1} << 23);
}

std::u16string BuildText(const uint8_t* data, size_t size) {
  std::u16string body;
  for (size_t i = 5; i + 1 < size; i += 2) {
    body.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  if (body.empty() || !(data[0] & 0x80)) return body;
  const size_t copies_asked = 1 + (data[1] | (data[2] << 8));
  const size_t start = data[3] % body.size();
  const size_t span = 1 + data[4] % (body.size() - start);
  const size_t rest = body.size() - span;
  const size_t copies =
      std::min(copies_asked, (kMaxUnits - std::min(rest, kMaxUnits)) / span);
  std::u16string text = body.substr(0, start);
  text.reserve(rest + copies * span);
  for (size_t c = 0; c < copies; ++c) text.append(body, start, span);
  text.append(body, start + span);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const uint8_t flags = data[0];
  const std::u16string text = BuildText(data, size);
  if (!WorthRanking(text)) return 0;

  SortBoth(text, kKinds[flags & 3], kSeparators[(flags >> 2) % kSeparatorCount],
           kSeparators[((flags >> 2) + 1) % kSeparatorCount]);
  return 0;
}
