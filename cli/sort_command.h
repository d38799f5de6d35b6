// One run of lorvane-sort on given input bytes, without touching standard
// streams, so that it can be tested and fuzzed in-process.
#ifndef LORVANE_CLI_SORT_COMMAND_H_
#define LORVANE_CLI_SORT_COMMAND_H_

#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "cli/output_encoding.h"
#include "cli/rows.h"
#include "core/name_index.h"
#include "core/text_decoding.h"

namespace lorvane {

struct CommandResult {
  ExitStatus status = ExitStatus::kSorted;
  std::string output;  // bytes for standard output, in the output encoding
  std::string error;   // one UTF-8 line for standard error, without its end
  // UTF-8 lines for standard error that leave the result as it is, without
  // their ends: which reading of the input was taken when another was
  // plausible, and each name holding characters the table lacks.
  std::vector<std::string> notes;
};

// The form the output is written in: what --output-encoding names; else
// whole rows in the encoding and byte-order mark of `input` as decoded, so
// that an Excel CSV keeps its mark and a GBK file stays GBK; else UTF-8.
OutputForm ChosenOutputForm(const SortOptions& options,
                            const DecodedText& input);

// The rows of `text` and their fields as the options part them: CSV with
// RFC 4180 quoting, tab-separated text quoted as Excel writes it, or rows
// parted by any other text without quoting.
SplitRows SplitTableRows(const SortOptions& options, std::u16string_view text);

// Decodes `input` and sorts it with the table `index` as the options say:
// a list of names, names typeset in columns, or whole rows. On failure
// `output` is empty; the error is in the language of cli/messages.h.
CommandResult RunSort(const SortOptions& options, const NameIndex& index,
                      std::string_view input);

}  // namespace lorvane

#endif  // LORVANE_CLI_SORT_COMMAND_H_
