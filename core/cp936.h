// Code page 936 (simplified Chinese, Microsoft's GBK table) as the ordering
// logic needs it: which code units belong to names, and decoding the table
// file. Conversion is ICU's, opened as "GBK".
#ifndef LORVANE_CORE_CP936_H_
#define LORVANE_CORE_CP936_H_

#include <string>
#include <string_view>

namespace lorvane {

// True when code page 936 encodes `unit` in two bytes. A unit it cannot
// encode, a lone surrogate included, is not double-byte. Each unit is
// converted once and remembered, so repeated tests cost a table look-up.
bool IsDoubleByte(char16_t unit);

// Decodes `bytes` in one piece. No byte-order mark is recognised; a byte
// sequence that is not valid code page 936 becomes U+FFFD. Never fails.
std::u16string DecodeCp936(std::string_view bytes);

}  // namespace lorvane

#endif  // LORVANE_CORE_CP936_H_
