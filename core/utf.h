// Conversions between UTF-8 and the UTF-16 text the ordering logic works in.
#ifndef LORVANE_CORE_UTF_H_
#define LORVANE_CORE_UTF_H_

#include <optional>
#include <string>
#include <string_view>

namespace lorvane {

// Strict UTF-8 to UTF-16: nullopt for any ill-formed sequence, including an
// encoded surrogate.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace lorvane

#endif  // LORVANE_CORE_UTF_H_
