/*
 * Cuts decoded text at each line end into Row records, each keeping its text, its own line end and
 * the line number it starts on, and picks the sorted field by counting plain delimiter
 * occurrences. Blank lines become no row but still count toward line numbers. This splitter never
 * sets an error.
 */
#include "cli/rows.h"

#include <algorithm>

namespace lorvane {
namespace {

bool IsBlank(std::u16string_view line) {
  return line.find_first_not_of(u" \t") == std::u16string_view::npos;
}

}  // namespace

SplitRows SplitDelimitedRows(std::u16string_view text,
                             std::u16string_view delimiter, int field) {
  SplitRows result;
  size_t at = 0, line = 1;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(u"\r\n", at), text.size());
    size_t next = end;
    // CR LF counts as one end of two units, and a lone CR or LF as one: "a\r\nb" gives the row "a"
    // with the end "\r\n".
    if (next < text.size()) next += text.compare(next, 2, u"\r\n") == 0 ? 2 : 1;
    const std::u16string_view content = text.substr(at, end - at);
    if (!IsBlank(content)) {
      Row row{std::u16string(content),
              std::u16string(text.substr(end, next - end)), std::nullopt, line};
      size_t field_start = 0;
      // Skips field - 1 delimiters. With fewer, field stays nullopt: field 3 of "a\tb" has none,
      // while field 2 of "a\t" is empty.
      for (int k = 1; k < field && field_start != content.npos; ++k) {
        field_start = content.find(delimiter, field_start);
        if (field_start != content.npos) field_start += delimiter.size();
      }
      if (field_start != content.npos) {
        const size_t field_end =
            std::min(content.find(delimiter, field_start), content.size());
        row.field = content.substr(field_start, field_end - field_start);
      }
      result.rows.push_back(std::move(row));
    }
    at = next;
    ++line;
  }
  return result;
}

}  // namespace lorvane
