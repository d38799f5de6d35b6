// The command line of lorvane-sort.
#ifndef LORVANE_CLI_OPTIONS_H_
#define LORVANE_CLI_OPTIONS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lorvane {

struct SortOptions {
  std::optional<std::string> data_file;  // default: Data/ beside the program
  int16_t order_kind = 0;                // 0 surname, 1 whole name
  std::u16string separator = u"换行符";
  bool raw = false;
  std::optional<std::string> input_file;  // default: standard input
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  std::optional<SortOptions> options;
  std::string error;  // set when options is nullopt
};

// Parses the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

extern const char kUsage[];
// "lorvane-sort VERSION" and a line break.
extern const char kVersionText[];

}  // namespace lorvane

#endif  // LORVANE_CLI_OPTIONS_H_
