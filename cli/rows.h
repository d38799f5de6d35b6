// Whole rows of a table (a spreadsheet's tab-separated copy, a CSV file)
// ordered by the name in one of their fields, each row coming back exactly
// as it was written.
#ifndef LORVANE_CLI_ROWS_H_
#define LORVANE_CLI_ROWS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

struct Row {
  std::u16string text;      // the row as written, without its line end
  std::u16string line_end;  // "\r\n", "\n" or "\r"; empty at the very end
  std::optional<std::u16string> field;  // the field sorted on; nullopt: none
  size_t line = 0;  // the line the row starts on, counted from 1
};

struct SplitRows {
  std::vector<Row> rows;
  std::string error;  // "line 4: ..." when the text is not a table
};

// Cuts `text` into rows at CR LF, LF and CR, and each row into fields at
// `delimiter` (not empty), with no quoting. `field` counts from 1. Lines
// that hold only spaces and tabs, or nothing, are not rows and are left out.
SplitRows SplitDelimitedRows(std::u16string_view text,
                             std::u16string_view delimiter, int field);

}  // namespace lorvane

#endif  // LORVANE_CLI_ROWS_H_
