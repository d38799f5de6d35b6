// The command line of lorvane-sort.
#ifndef LORVANE_CLI_OPTIONS_H_
#define LORVANE_CLI_OPTIONS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/list_output.h"
#include "core/text_decoding.h"

namespace lorvane {

// What the output is written in.
enum class OutputEncoding { kUtf8, kGb18030, kUtf16Le };

struct SortOptions {
  std::optional<std::string> data_file;  // default: Data/ beside the program
  int16_t order_kind = 0;                // 0 surname, 1 whole name
  ListSeparator separator;               // default: a line break
  bool final_separator = true;           // false: none after the last entry
  bool raw = false;
  TextEncoding encoding = TextEncoding::kAuto;
  OutputEncoding output_encoding = OutputEncoding::kUtf8;
  bool crlf = false;  // CR LF line ends in the output
  int columns = 0;    // > 0: names typeset this many to a line
  int field = 0;      // > 0: whole rows ordered by the name in this field
  std::string delimiter = "\t";           // between the fields of a row
  bool csv = false;                       // fields quoted as RFC 4180 says
  bool header = false;                    // the first row stays on top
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

// Bounds of --columns and --field.
constexpr int kMaxColumns = 100;
constexpr int kMaxField = 32767;

extern const char kUsage[];
// "lorvane-sort VERSION" and a line break.
extern const char kVersionText[];

}  // namespace lorvane

#endif  // LORVANE_CLI_OPTIONS_H_
