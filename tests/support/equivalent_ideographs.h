// Unicode's EquivalentUnifiedIdeograph.txt, read for the tests and the
// reference: which unified ideograph each CJK radical stands for.
#ifndef LORVANE_TESTS_SUPPORT_EQUIVALENT_IDEOGRAPHS_H_
#define LORVANE_TESTS_SUPPORT_EQUIVALENT_IDEOGRAPHS_H_

#include <fstream>
#include <map>
#include <string>

namespace lorvane {

// The file's pairs for single code points from `first` to `last`, the
// radical blocks being U+2E80 to U+2FDF; ranges ("2F00..2F01") and comments
// are passed over. Empty when the file cannot be read.
inline std::map<char32_t, char32_t> ReadEquivalentIdeographs(
    const std::string& path, char32_t first, char32_t last) {
  std::map<char32_t, char32_t> pairs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    const size_t semicolon = line.find(';');
    if (semicolon == std::string::npos ||
        line.substr(0, semicolon).find("..") != std::string::npos) {
      continue;
    }
    const auto c = static_cast<char32_t>(
        std::stoul(line.substr(0, semicolon), nullptr, 16));
    if (c >= first && c <= last) {
      pairs[c] = static_cast<char32_t>(
          std::stoul(line.substr(semicolon + 1), nullptr, 16));
    }
  }
  return pairs;
}

}  // namespace lorvane

#endif  // LORVANE_TESTS_SUPPORT_EQUIVALENT_IDEOGRAPHS_H_
