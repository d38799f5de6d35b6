/*
 * Converts line ends: ToCrLf turns every break into CR LF, while ToLf only drops the CR of each CR
 * LF pair.
 */
#include "core/line_ends.h"

namespace lorvane {

std::u16string ToCrLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u'\r' || unit == u'\n') {
      // A CR followed by LF is one line end; skipping the LF keeps "\r\n" from becoming two.
      if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u"\r\n";
    } else {
      out += unit;
    }
  }
  return out;
}

std::u16string ToLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace lorvane
