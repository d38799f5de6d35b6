// Benchmarks of the ordering core, step by step and as a whole sort request,
// on the first 1,000, 5,000 and 32,767 names of the benchmark list.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_corpus.h"
#include "core/cp936.h"
#include "core/name_extraction.h"
#include "core/name_index.h"
#include "core/ranking.h"
#include "core/rendering.h"
#include "core/sort_request.h"

namespace lorvane::bench {
namespace {

// The list as the sort request builds it: one entry per extracted name.
std::vector<PersonEntry> EntriesOf(const std::u16string& text) {
  const std::u16string names = ExtractNamesFrom(text);
  std::vector<PersonEntry> people;
  for (std::u16string_view piece : SplitAtLineBreaks(names)) {
    if (!piece.empty()) people.push_back({std::u16string(piece), {}, 0});
  }
  return people;
}

void BM_LoadNameIndexFile(benchmark::State& state) {
  const std::filesystem::path file = TablePath();
  int64_t records = 0;
  for (auto _ : state) {
    NameIndex index = LoadNameIndexFile(file);
    records = index.last_index();
    benchmark::DoNotOptimize(index);
  }
  state.SetItemsProcessed(state.iterations() * records);
  state.SetBytesProcessed(
      state.iterations() *
      static_cast<int64_t>(std::filesystem::file_size(file)));
}
BENCHMARK(BM_LoadNameIndexFile)->Unit(benchmark::kMillisecond);

// Every code unit of the input, as the extraction asks about it.
void BM_IsDoubleByte(benchmark::State& state) {
  const std::u16string& text = NamesText(state.range(0));
  for (auto _ : state) {
    size_t double_byte = 0;
    for (char16_t unit : text) double_byte += IsDoubleByte(unit);
    benchmark::DoNotOptimize(double_byte);
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<int64_t>(text.size()));
  state.counters["units"] = static_cast<double>(text.size());
}
BENCHMARK(BM_IsDoubleByte)->Arg(1000)->Arg(5000)->Arg(32767);

void BM_ExtractNamesFrom(benchmark::State& state) {
  const std::u16string& text = NamesText(state.range(0));
  for (auto _ : state) {
    std::u16string names = ExtractNamesFrom(text);
    benchmark::DoNotOptimize(names);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExtractNamesFrom)->Arg(1000)->Arg(5000)->Arg(32767);

// Keys and ranks of a list; each run replaces what the last one set.
void BM_RankPeople(benchmark::State& state, OrderKind order_kind) {
  std::vector<PersonEntry> people = EntriesOf(NamesText(state.range(0)));
  const NameIndex& table = Table();
  for (auto _ : state) {
    RankPeople(people, table, order_kind);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_RankPeople, surname, OrderKind::kSurname)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(32767)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankPeople, whole_name, OrderKind::kWholeName)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(32767)
    ->Unit(benchmark::kMicrosecond);

// Rendering a ranked list with the line-break separator.
void BM_Render(benchmark::State& state) {
  const SortOutcome outcome =
      Sort(Table(), NamesText(state.range(0)), OrderKind::kSurname);
  for (auto _ : state) {
    std::u16string output = Render(outcome.people, Separator::kLineBreak);
    benchmark::DoNotOptimize(output.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Render)->Arg(1000)->Arg(5000)->Arg(32767)->Unit(
    benchmark::kMicrosecond);

// The whole sort request, from the input text to the output text.
void BM_SortRequest(benchmark::State& state) {
  const std::u16string& text = NamesText(state.range(0));
  size_t listed = 0;
  for (auto _ : state) {
    SortOutcome outcome = Sort(Table(), text, OrderKind::kSurname);
    std::u16string output = Render(outcome.people, Separator::kLineBreak);
    benchmark::DoNotOptimize(output.data());
    listed = outcome.people.size();
  }
  if (listed != static_cast<size_t>(state.range(0))) {
    state.SkipWithError("the request did not list every name");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortRequest)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane::bench
