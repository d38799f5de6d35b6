// Whole rows of a table (a spreadsheet's tab-separated copy, a CSV file)
// ordered by the name in one of their fields, each row coming back exactly
// as it was written.
#ifndef LORVANE_CLI_ROWS_H_
#define LORVANE_CLI_ROWS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/name_index.h"

namespace lorvane {

struct Row {
  std::string text;      // the row as written, without its line end
  std::string line_end;  // "\r\n", "\n" or "\r"; empty at the very end
  std::optional<std::string> field;  // the field sorted on; nullopt: none
  size_t line = 0;  // the line the row starts on, counted from 1
};

struct SplitRows {
  std::vector<Row> rows;
  std::string error;  // "line 4: ..." when the text is not a table
};

// Cuts the UTF-8 `text` into rows at CR LF, LF and CR, and each row into
// fields at `delimiter` (not empty), with no quoting. `field` counts from 1.
// Lines that hold only spaces and tabs, or nothing, are not rows and are
// left out.
SplitRows SplitDelimitedRows(std::string_view text, std::string_view delimiter,
                             int field);

// The positions of `rows` in stroke order of their fields, ties in input
// order. Each field is one entry as if it stood on a line of its own:
// RawText is the field with ideographic spaces made spaces, and ranking cuts
// the remark and drops the spaces. Every row must have its field. Throws an
// overflow failure past RankPeople's limits.
std::vector<size_t> OrderRows(const std::vector<Row>& rows,
                              const NameIndex& index, int16_t order_kind);

}  // namespace lorvane

#endif  // LORVANE_CLI_ROWS_H_
