#include "core/name_extraction.h"

#include "core/cp936.h"

namespace lorvane {

std::u16string ExtractNamesFrom(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size() + 2);
  // The current name is the run of name units that ends at `i`; it is copied
  // to the result as a whole when a separating unit or the end is reached.
  size_t name_start = 0;
  auto flush = [&](size_t end, bool line_break) {
    if (end == name_start) return;
    for (size_t k = name_start; k < end; ++k) {
      result.push_back(text[k] == u'\u3000' ? u' ' : text[k]);
    }
    if (line_break) result.append(u"\r\n");
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    bool in_name = unit == u' ' || unit == u'(' || unit == u')' ||
                   unit == u'\u3000' || IsDoubleByte(unit);
    if (!in_name) {
      flush(i, true);
      name_start = i + 1;
    }
  }
  flush(text.size(), false);
  return result;
}

std::vector<std::u16string_view> SplitAtLineBreaks(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  if (text.empty()) return pieces;
  size_t start = 0;
  for (size_t found; (found = text.find(u"\r\n", start)) != text.npos;
       start = found + 2) {
    pieces.push_back(text.substr(start, found - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace lorvane
