#include "cli/terminal_text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <memory>

#include "core/utf.h"

namespace lorvane {
namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

std::u16string_view WithoutTrailingSpaces(std::u16string_view line) {
  while (!line.empty() && (line.back() == u' ' || line.back() == u'\u3000')) {
    line.remove_suffix(1);
  }
  return line;
}

}  // namespace

int CellWidth(char32_t c) {
  const UChar32 code = static_cast<UChar32>(c);
  const int8_t category = u_charType(code);
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
      category == U_FORMAT_CHAR) {
    return 0;
  }
  switch (u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH)) {
    case U_EA_WIDE:
    case U_EA_FULLWIDTH:
      return 2;
    default:
      return 1;
  }
}

size_t CellWidth(std::u16string_view text) {
  size_t cells = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t c = text[i++];
    if (U16_IS_LEAD(c) && i < text.size() && U16_IS_TRAIL(text[i])) {
      c = U16_GET_SUPPLEMENTARY(c, text[i++]);
    }
    cells += static_cast<size_t>(CellWidth(c));
  }
  return cells;
}

std::vector<std::string> WrapToCells(std::string_view text, size_t width) {
  const std::u16string text16 = Utf8ToUtf16(text).value_or(u"");
  std::vector<std::string> lines;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBreakIterator, BreakIteratorCloser> breaks(
      ubrk_open(UBRK_LINE, "zh", reinterpret_cast<const UChar*>(text16.data()),
                static_cast<int32_t>(text16.size()), &status));
  if (U_FAILURE(status)) return {std::string(text)};
  std::u16string_view rest(text16);
  size_t line_start = 0, line_end = 0;  // the line taken so far
  for (int32_t end = ubrk_next(breaks.get()); end != UBRK_DONE;
       end = ubrk_next(breaks.get())) {
    const size_t piece_end = static_cast<size_t>(end);
    // A hyphen never ends a line: option names and values such as
    // enumeration-comma are typed whole.
    if (piece_end < rest.size() && rest[piece_end - 1] == u'-') continue;
    const std::u16string_view candidate =
        WithoutTrailingSpaces(rest.substr(line_start, piece_end - line_start));
    if (line_end > line_start && CellWidth(candidate) > width) {
      lines.push_back(Utf16ToUtf8(WithoutTrailingSpaces(
          rest.substr(line_start, line_end - line_start))));
      line_start = line_end;
    }
    line_end = piece_end;
  }
  if (line_end > line_start) {
    lines.push_back(Utf16ToUtf8(
        WithoutTrailingSpaces(rest.substr(line_start, line_end - line_start))));
  }
  return lines;
}

}  // namespace lorvane
