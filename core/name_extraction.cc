#include "core/name_extraction.h"

#include "core/cp936.h"

namespace lorvane {

std::u16string ExtractNamesFrom(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size() + 2);
  bool in_name = false;  // the last unit belonged to a name
  for (char16_t unit : text) {
    if (unit == u' ' || unit == u'(' || unit == u')' || IsDoubleByte(unit)) {
      result.push_back(unit == u'\u3000' ? u' ' : unit);
      in_name = true;
    } else if (in_name) {
      result.append(u"\r\n");
      in_name = false;
    }
  }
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
