// The character order table that ships with Lorvane, data/NameIndex1.txt,
// built into the web module byte for byte, so the page and the package sort
// with exactly the table that the desktop program reads.
#ifndef LORVANE_WEB_SHIPPED_TABLE_H_
#define LORVANE_WEB_SHIPPED_TABLE_H_

#include <string_view>

namespace lorvane {

// The bytes of the table file, code page 936 with GB18030 four-byte codes.
extern const std::string_view kShippedTable;

}  // namespace lorvane

#endif  // LORVANE_WEB_SHIPPED_TABLE_H_
