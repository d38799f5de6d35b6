#include "core/utf.h"

#include <cstdint>

#include "core/utf16.h"

namespace lorvane {

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());  // never more units than bytes
  const size_t size = utf8.size();
  size_t i = 0;
  while (i < size) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // C0 and C1 could only begin overlong forms, F5 to FF nothing at all.
    size_t length;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (size - i < length) return std::nullopt;
    for (size_t k = 1; k < length; ++k) {
      const auto trail = static_cast<uint8_t>(utf8[i + k]);
      if ((trail & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (trail & 0x3F);
    }
    const bool overlong =
        (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || IsSurrogate(c) || c > 0x10FFFF) return std::nullopt;
    AppendCodePoint(c, out);
    i += length;
  }
  return out;
}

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

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);  // at most three bytes a unit
  for (size_t i = 0; i < utf16.size();) {
    const char32_t c = NextCodePoint(utf16, i);
    AppendUtf8(IsSurrogate(c) ? char32_t{0xFFFD} : c, out);
  }
  return out;
}

}  // namespace lorvane
