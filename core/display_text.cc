#include "core/display_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstdio>

namespace lorvane {
namespace {

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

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
// are assigned; ICU's u_isprint leaves out the controls, format characters,
// surrogates, private use and unassigned code points. U+FFFD is what
// undecodable bytes became, so it is shown as an escape too.
bool ShowsAsItself(char32_t c) {
  return c != 0xFFFD && c != u'\\' && u_isprint(static_cast<UChar32>(c));
}

}  // namespace

std::string EscapedForDisplay(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c = text[i++];
    if (U16_IS_LEAD(c) && i < text.size() && U16_IS_TRAIL(text[i])) {
      c = U16_GET_SUPPLEMENTARY(c, text[i++]);
    }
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
    const bool pair = U16_IS_LEAD(text[end]) && end + 1 < text.size() &&
                      U16_IS_TRAIL(text[end + 1]);
    end += pair ? 2 : 1;
  }
  return EscapedForDisplay(text);
}

}  // namespace lorvane
