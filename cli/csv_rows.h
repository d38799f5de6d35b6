// Tables whose fields may be quoted, read with Debian's libcsv: CSV as
// RFC 4180 has it, and the tab-separated text Excel writes, which quotes a
// cell that holds a line break, a tab or a quote in the same way. Gives the
// rows and the field to sort on, for the rows of cli/rows.h.
#ifndef LORVANE_CLI_CSV_ROWS_H_
#define LORVANE_CLI_CSV_ROWS_H_

#include <string_view>

#include "cli/rows.h"

namespace lorvane {

// How strictly quotes are read.
enum class Quoting {
  // CSV: a quote inside an unquoted field, or anything but the delimiter
  // after a closing quote, is an error.
  kStrict,
  // Excel's tab-separated text: a quote that does not open a field is an
  // ordinary character, as Excel reads it back.
  kExcel,
};

// Cuts `text` into rows and fields parted by `delimiter` (',' or '\t'): a
// field in double quotes may hold the delimiter, line breaks and doubled
// quotes. A field's value is unquoted and loses the spaces around it (and
// for CSV the tabs). A quote left open at the end, or one out of place under
// kStrict, is an error naming its line. Lines that hold only spaces and
// tabs, or nothing, are not rows.
SplitRows SplitCsvRows(std::u16string_view text, int field, char delimiter,
                       Quoting quoting);

}  // namespace lorvane

#endif  // LORVANE_CLI_CSV_ROWS_H_
