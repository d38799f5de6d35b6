// What the benchmarks work on: the first n names of the committed list
// bench/names_32767.txt, and the real character table copied beside the
// benchmark program.
#ifndef LORVANE_BENCH_BENCH_CORPUS_H_
#define LORVANE_BENCH_BENCH_CORPUS_H_

#include <filesystem>
#include <string>

#include "core/name_index.h"

namespace lorvane::bench {

// The first `count` names of the list joined by CR LF, without a line break
// after the last, as a user would paste them. Read and converted once.
const std::u16string& NamesText(size_t count);

// Data/NameIndex1.txt beside the running program.
std::filesystem::path TablePath();

// The table at TablePath(), loaded once.
const NameIndex& Table();
// The shipped table's decoded text.
std::u16string TableText();

}  // namespace lorvane::bench

#endif  // LORVANE_BENCH_BENCH_CORPUS_H_
