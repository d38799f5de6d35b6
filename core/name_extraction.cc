#include "core/name_extraction.h"

#include "core/name_characters.h"

namespace lorvane {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string ExtractNamesFrom(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size() + 2);
  bool in_name = false;  // the last character belonged to a name
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    NameClass name_class;
    size_t units = 1;
    if (IsHighSurrogate(unit) && i + 1 < text.size() &&
        IsLowSurrogate(text[i + 1])) {
      // A character beyond the BMP is taken or dropped whole.
      const char32_t c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                         (char32_t{text[i + 1]} - 0xDC00);
      name_class = ClassOfSupplementary(c);
      units = 2;
    } else {
      name_class = ClassOfUnit(unit);
    }
    switch (name_class) {
      case NameClass::kKept:
        result.append(text.substr(i, units));
        in_name = true;
        break;
      case NameClass::kNameDot:
        result.push_back(kNameDot);
        in_name = true;
        break;
      case NameClass::kSpace:
        result.push_back(u' ');
        in_name = true;
        break;
      case NameClass::kSeparator:
        if (in_name) result.append(u"\r\n");
        in_name = false;
        break;
    }
    i += units - 1;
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
