#include "core/utf.h"

#include <cstdint>

#include "core/utf16.h"

namespace lorvane {

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  // Never more units than bytes: the text is written into room made once.
  std::u16string out(utf8.size(), u'\0');
  char16_t* to = out.data();
  const size_t size = utf8.size();
  size_t i = 0;
  while (i < size) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    if (lead < 0x80) {
      *to++ = lead;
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
    if (c < 0x10000) {
      *to++ = static_cast<char16_t>(c);
    } else {
      *to++ = HighSurrogateOf(c);
      *to++ = LowSurrogateOf(c);
    }
    i += length;
  }
  out.resize(static_cast<size_t>(to - out.data()));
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
  // At most three bytes a unit: the text is written into room made once.
  std::string out(utf16.size() * 3, '\0');
  char* to = out.data();
  for (size_t i = 0; i < utf16.size();) {
    char32_t c = NextCodePoint(utf16, i);
    if (IsSurrogate(c)) c = 0xFFFD;
    if (c < 0x80) {
      *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *to++ = static_cast<char>(0xC0 | (c >> 6));
      *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *to++ = static_cast<char>(0xE0 | (c >> 12));
      *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *to++ = static_cast<char>(0xF0 | (c >> 18));
      *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
  return out;
}

}  // namespace lorvane
