// UTF-16 as the core walks it: which units are surrogates, a surrogate pair
// put together and taken apart, and the code point at a position. A lone
// surrogate stands for itself, so no text is ever refused here.
#ifndef LORVANE_CORE_UTF16_H_
#define LORVANE_CORE_UTF16_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lorvane {

// Each test takes a code unit or a code point alike.
constexpr bool IsSurrogate(char32_t c) {
  return (c & ~char32_t{0x7FF}) == 0xD800;
}
constexpr bool IsHighSurrogate(char32_t c) {
  return (c & ~char32_t{0x3FF}) == 0xD800;
}
constexpr bool IsLowSurrogate(char32_t c) {
  return (c & ~char32_t{0x3FF}) == 0xDC00;
}

// The character beyond the BMP that a high and a low surrogate stand for.
constexpr char32_t CombineSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
}

// The two halves of a character beyond the BMP (U+10000..U+10FFFF).
constexpr char16_t HighSurrogateOf(char32_t c) {
  return static_cast<char16_t>(0xD7C0 + (c >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t c) {
  return static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// Appends `c`: one unit in the BMP, a surrogate pair beyond it.
inline void AppendCodePoint(char32_t c, std::u16string& text) {
  if (c < 0x10000) {
    text.push_back(static_cast<char16_t>(c));
  } else {
    text.push_back(HighSurrogateOf(c));
    text.push_back(LowSurrogateOf(c));
  }
}

// The code point that starts at text[i], moving `i` past it: a surrogate
// pair gives the character it stands for, any other unit (a lone surrogate
// too) itself. `i` must be inside `text`.
constexpr char32_t NextCodePoint(std::u16string_view text, size_t& i) {
  const char16_t unit = text[i++];
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
    return CombineSurrogates(unit, text[i++]);
  }
  return unit;
}

}  // namespace lorvane

#endif  // LORVANE_CORE_UTF16_H_
