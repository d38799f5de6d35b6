#include "core/name_extraction.h"

#include "core/name_characters.h"

namespace lorvane {
namespace {

bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

}  // namespace

std::u16string ExtractNamesFrom(std::u16string_view text, NameSpaces spaces) {
  // Every unit gives at most two (a separator after a name gives CR LF), so
  // the result is written into room made once.
  std::u16string result(2 * text.size(), u'\0');
  char16_t* out = result.data();
  bool in_name = false;  // the last character belonged to a name
  const char16_t* const end = text.data() + text.size();
  for (const char16_t* p = text.data(); p != end; ++p) {
    const char16_t unit = *p;
    // A lone surrogate is a separator in the unit classes, so the common
    // case, a unit kept as it is, needs one look-up.
    NameClass name_class = ClassOfUnit(unit);
    if (name_class == NameClass::kKept) {
      *out++ = unit;
      in_name = true;
      continue;
    }
    if (IsHighSurrogate(unit) && p + 1 != end && IsLowSurrogate(p[1])) {
      // A character beyond the BMP is taken or dropped whole.
      const char32_t c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                         (char32_t{p[1]} - 0xDC00);
      name_class = ClassOfSupplementary(c);
      if (name_class == NameClass::kKept) {
        *out++ = p[0];
        *out++ = p[1];
      }
      ++p;
    }
    switch (name_class) {
      case NameClass::kKept:
        in_name = true;
        break;
      case NameClass::kNameDot:
        *out++ = kNameDot;
        in_name = true;
        break;
      case NameClass::kSpace:
        *out++ = spaces == NameSpaces::kKeepIdeographic && unit == u'\u3000'
                     ? unit
                     : u' ';
        in_name = true;
        break;
      case NameClass::kSeparator:
        if (in_name) {
          *out++ = u'\r';
          *out++ = u'\n';
        }
        in_name = false;
        break;
    }
  }
  result.resize(static_cast<size_t>(out - result.data()));
  return result;
}

std::u16string NameTextOf(std::u16string_view field) {
  std::u16string name(field);
  for (char16_t& unit : name) {
    // Spaces and name dots are all in the BMP, so a surrogate is never one.
    switch (ClassOfUnit(unit)) {
      case NameClass::kSpace:
        unit = u' ';
        break;
      case NameClass::kNameDot:
        unit = kNameDot;
        break;
      case NameClass::kKept:
      case NameClass::kSeparator:
        break;
    }
  }
  return name;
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
