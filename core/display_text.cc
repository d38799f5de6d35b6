#include "core/display_text.h"

#include <cstdio>

#include "core/character_tables/tables.h"
#include "core/utf.h"
#include "core/utf16.h"

namespace lorvane {
namespace {

void AppendEscape(char32_t c, std::string& out) {
  char buffer[16];
  if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) {
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
  } else if (c <= 0xFFFF) {
    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
  } else {
    std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
  }
  out += buffer;
}

// Printable: letters, marks, numbers, punctuation, symbols and spaces that
// are assigned; ICU's u_isprint, built in, leaves out the controls, format
// characters, surrogates, private use and unassigned code points. U+FFFD is
// what undecodable bytes became, so it is shown as an escape too.
bool ShowsAsItself(char32_t c) {
  return c != 0xFFFD && c != u'\\' &&
         character_tables::InRanges(character_tables::kPrintable, c);
}

}  // namespace

std::string EscapedForDisplay(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (c == u'\\') {
      out += "\\\\";
    } else if (ShowsAsItself(c)) {
      AppendUtf8(c, out);
    } else {
      AppendEscape(c, out);
    }
  }
  return out;
}

std::string ExcerptForDisplay(std::u16string_view text, size_t max_characters) {
  size_t end = 0;
  for (size_t characters = 0; end < text.size(); ++characters) {
    if (characters == max_characters) {
      // Only what is kept is escaped: the rest may be megabytes.
      return EscapedForDisplay(text.substr(0, end)) + "…";
    }
    NextCodePoint(text, end);
  }
  return EscapedForDisplay(text);
}

}  // namespace lorvane
