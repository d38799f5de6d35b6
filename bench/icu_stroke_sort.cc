// The yardstick for lorvane-sort's whole process: a program a user of a
// general-purpose library would write. It reads names (UTF-8, one per line),
// orders them with ICU's stroke collation (zh@collation=stroke) through sort
// keys, and prints them one per line.
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icu_stroke_sort FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(
      icu::Locale("zh@collation=stroke"), status));
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "no stroke collation: %s\n", u_errorName(status));
    return 2;
  }
  std::vector<std::string> names;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    if (stop > start) names.push_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  std::vector<std::string> keys(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const icu::UnicodeString name = icu::UnicodeString::fromUTF8(names[i]);
    int32_t length = collator->getSortKey(name, nullptr, 0);
    keys[i].resize(static_cast<size_t>(length));
    collator->getSortKey(name, reinterpret_cast<uint8_t*>(keys[i].data()),
                         length);
  }
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::string out;
  for (size_t i : order) {
    out += names[i];
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
