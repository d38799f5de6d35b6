// CSV tables as RFC 4180 has them, read with Debian's libcsv: the rows and
// the field to sort on, for the rows of cli/rows.h.
#ifndef LORVANE_CLI_CSV_ROWS_H_
#define LORVANE_CLI_CSV_ROWS_H_

#include <string_view>

#include "cli/rows.h"

namespace lorvane {

// Cuts `text` into rows and fields as RFC 4180 has it: fields
// parted by commas, and a field in double quotes may hold commas, line breaks
// and doubled quotes. A field's value is unquoted and loses the spaces and
// tabs around it. A quote that breaks these rules is an error naming its
// line. Lines that hold only spaces and tabs, or nothing, are not rows.
SplitRows SplitCsvRows(std::u16string_view text, int field);

}  // namespace lorvane

#endif  // LORVANE_CLI_CSV_ROWS_H_
