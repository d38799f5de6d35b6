// Conversions between UTF-8 and the UTF-16 text the ordering logic works in,
// written out by hand so that the core needs no library for them.
#ifndef LORVANE_CORE_UTF_H_
#define LORVANE_CORE_UTF_H_

#include <optional>
#include <string>
#include <string_view>

namespace lorvane {

// Strict UTF-8 to UTF-16: nullopt for any ill-formed sequence, including an
// overlong form, an encoded surrogate, a code point past U+10FFFF and a
// sequence cut short.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Appends code point `c` (at most U+10FFFF; a surrogate is written as it is)
// in UTF-8.
void AppendUtf8(char32_t c, std::string& out);

}  // namespace lorvane

#endif  // LORVANE_CORE_UTF_H_
