// The two yardsticks for the whole sort request, in the same program so that
// ratios hold on a busy machine: the naive algorithm (the plain reading of the
// rules in tests/reference: linear table search, all-pairs ranks, n + 1
// rendering passes) and ICU's Chinese stroke collation sorting the same names
// by sort keys.
#include <benchmark/benchmark.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/bench_corpus.h"
#include "core/name_extraction.h"
#include "core/order_kind.h"
#include "core/rendering.h"
#include "core/sort_request.h"
#include "tests/reference/reference_sorter.h"
#include "tests/support/memory_window.h"

namespace lorvane::bench {
namespace {

constexpr char16_t kLineBreakItem[] = u"换行符";

// What a user of a general library would write: one collator for the stroke
// order of Chinese, a sort key per line, then a sort of the keys. Splitting
// the text into lines is left outside the timing, in ICU's favour.
void BM_IcuStrokeSortKeys(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(
      icu::Locale("zh@collation=stroke"), status));
  if (U_FAILURE(status)) {
    state.SkipWithError("no stroke-order collator for zh");
    return;
  }
  std::vector<icu::UnicodeString> lines;
  for (std::u16string_view line :
       SplitAtLineBreaks(NamesText(state.range(0)))) {
    lines.emplace_back(line.data(), static_cast<int32_t>(line.size()));
  }

  for (auto _ : state) {
    std::vector<std::string> keys(lines.size());
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      uint8_t buffer[256];
      int32_t length = collator->getSortKey(lines[i], buffer, sizeof buffer);
      if (length <= static_cast<int32_t>(sizeof buffer)) {
        keys[i].assign(reinterpret_cast<const char*>(buffer), length);
      } else {
        keys[i].resize(length);
        collator->getSortKey(
            lines[i], reinterpret_cast<uint8_t*>(keys[i].data()), length);
      }
    }
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    benchmark::DoNotOptimize(order.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IcuStrokeSortKeys)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// The whole request done the naive way. It must give the program's output,
// or the comparison would mean nothing.
void BM_NaiveSortRequest(benchmark::State& state) {
  const std::u16string& text = NamesText(state.range(0));
  MemoryWindow window(text, 0, kLineBreakItem);
  reference::Sorter sorter(window, reference::ParseSlots(TableText()));
  for (auto _ : state) {
    sorter.cmdOrder_Click();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));

  const SortOutcome expected = Sort(Table(), text, OrderKind::kSurname);
  if (window.output != Render(expected.people, Separator::kLineBreak)) {
    state.SkipWithError("the naive output differs from the program's");
  }
}
// One run at 32,767 names takes seconds: one iteration, three repetitions.
BENCHMARK(BM_NaiveSortRequest)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveSortRequest)
    ->Arg(32767)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane::bench
