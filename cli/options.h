// The command line of lorvane-sort, and the help text made from the same
// tables that the parser reads (core/order_kind.h, core/separators.h, the
// encodings).
#ifndef LORVANE_CLI_OPTIONS_H_
#define LORVANE_CLI_OPTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output_encoding.h"
#include "core/order_kind.h"
#include "core/separators.h"
#include "core/text_decoding.h"

namespace lorvane {

struct SortOptions {
  std::optional<std::string> data_file;  // default: Data/ beside the program
  OrderKind order_kind = OrderKind::kSurname;
  ListSeparator separator = Separator::kLineBreak;
  bool final_separator = true;  // false: none after the last entry
  bool raw = false;
  TextEncoding encoding = TextEncoding::kAuto;
  // nullopt: rows come back in the encoding and byte-order mark they were
  // read in, a list in UTF-8.
  std::optional<OutputEncoding> output_encoding;
  bool crlf = false;  // CR LF line ends in the output
  int columns = 0;    // > 0: names typeset this many to a line
  int field = 0;      // > 0: whole rows ordered by the name in this field
  std::u16string delimiter = u"\t";       // between the fields of a row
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

// Parses the arguments after the program name. The error is in the
// language of cli/messages.h.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Bounds of --columns and --field.
constexpr int kMaxColumns = 100;
constexpr int kMaxField = 32767;

// The words each valued option takes besides free text, in the order --help
// lists them; empty for an option that takes a number, a file or any text
// only.
std::vector<std::string_view> ValueWords(std::string_view option);

// The --help text, in the language of cli/messages.h.
std::string UsageText();
// "lorvane-sort VERSION" and a line break.
extern const char kVersionText[];

}  // namespace lorvane

#endif  // LORVANE_CLI_OPTIONS_H_
