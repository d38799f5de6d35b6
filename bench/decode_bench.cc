// Reading users' files: the 32,767 names as UTF-8 (the common case, read
// at once) and as GBK, UTF-16LE without a byte-order mark and Big5, which
// automatic detection reads in each candidate encoding and judges.
#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>

#include <string>

#include "bench/bench_corpus.h"
#include "core/text_decoding.h"
#include "core/utf.h"

namespace lorvane::bench {
namespace {

// The list in `converter` (ICU's name); characters it lacks are skipped.
std::string Encoded(const char* converter) {
  const std::u16string& text = NamesText(32767);
  UErrorCode status = U_ZERO_ERROR;
  UConverter* handle = ucnv_open(converter, &status);
  ucnv_setFromUCallBack(handle, UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr,
                        nullptr, &status);
  std::string bytes(text.size() * 4, '\0');
  const int32_t length =
      ucnv_fromUChars(handle, bytes.data(), static_cast<int32_t>(bytes.size()),
                      reinterpret_cast<const UChar*>(text.data()),
                      static_cast<int32_t>(text.size()), &status);
  ucnv_close(handle);
  bytes.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return bytes;
}

void BM_DecodeAuto(benchmark::State& state, const char* converter) {
  const std::string bytes = Encoded(converter);
  for (auto _ : state) {
    DecodedText decoded = DecodeText(bytes, TextEncoding::kAuto);
    benchmark::DoNotOptimize(decoded.text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(BM_DecodeAuto, utf8, "UTF-8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAuto, gbk, "GBK")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAuto, utf16le, "UTF-16LE")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAuto, big5, "Big5-HKSCS")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane::bench
