/*
 * Loads the benchmark inputs once per process and keeps them in statics. WholeList reads the
 * committed name list as UTF-8. NamesText cuts prefixes of that list at CR LF boundaries and keeps
 * each count in a map, so repeated benchmark arguments reuse the same string. Table and TableText
 * read the character table found beside the running program.
 */
#include "bench/bench_corpus.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "core/cp936.h"
#include "core/utf.h"
#include "layout/install_layout.h"

namespace lorvane::bench {
namespace {

const std::u16string& WholeList() {
  static const std::u16string text = [] {
    std::ifstream in(LORVANE_BENCH_NAMES, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " LORVANE_BENCH_NAMES);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::optional<std::u16string> utf16 = Utf8ToUtf16(bytes);
    // An empty or non-UTF-8 list throws here, so NamesText never works on an unusable list.
    if (!utf16 || utf16->empty())
      throw std::runtime_error("no names in the list");
    return *utf16;
  }();
  return text;
}

}  // namespace

const std::u16string& NamesText(size_t count) {
  static std::map<size_t, std::u16string> prefixes;
  auto found = prefixes.find(count);
  if (found != prefixes.end()) return found->second;
  const std::u16string& whole = WholeList();
  size_t end = 0;
  // Trace for count 2 on "A\r\nB\r\nC": end becomes 1, then skips to 3 and finds 4, giving
  // "A\r\nB". A count of 0 gives an empty string.
  for (size_t names = 0; names < count; ++names) {
    if (names > 0) end += 2;  // past the CR LF before this name
    end = whole.find(u"\r\n", end);
    // A list holding exactly `count` names ends without a break and takes the whole text. A
    // shorter list throws.
    if (end == std::u16string::npos) {
      if (names + 1 < count) throw std::runtime_error("the list is too short");
      end = whole.size();
      break;
    }
  }
  // std::map nodes never move, so references handed out earlier stay valid as more counts are
  // added.
  return prefixes.emplace(count, whole.substr(0, end)).first->second;
}

std::filesystem::path TablePath() { return TableFileIn(ProgramDirectory()); }

std::u16string TableText() {
  std::ifstream in(TablePath(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return DecodeTableText(bytes).text;
}

const NameIndex& Table() {
  static const NameIndex table = LoadNameIndexFile(TablePath());
  return table;
}

}  // namespace lorvane::bench
