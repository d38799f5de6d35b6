// Code page 936 (simplified Chinese, Microsoft's GBK table) as the ordering
// logic needs it: which code units it encodes in two bytes, and decoding the
// table file, which writes the characters code page 936 lacks in GB18030's
// four-byte form. Conversion is ICU's, opened as "GBK" and "gb18030".
#ifndef LORVANE_CORE_CP936_H_
#define LORVANE_CORE_CP936_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

namespace cp936_internal {
// 0 while a unit has not been converted yet, then 1 single-byte or
// unencodable, 2 double-byte.
extern std::array<uint8_t, 65536> unit_classes;
bool ClassifyUnit(char16_t unit);
}  // namespace cp936_internal

// True when code page 936 encodes `unit` in two bytes. A unit it cannot
// encode, a lone surrogate included, is not double-byte. Each unit is
// converted the first time it is asked about and remembered, so a test costs
// one table look-up; the first tests are not safe to run on several threads
// at once.
inline bool IsDoubleByte(char16_t unit) {
  const uint8_t known = cp936_internal::unit_classes[unit];
  return known != 0 ? known == 2 : cp936_internal::ClassifyUnit(unit);
}

// Decodes `bytes` in one piece. No byte-order mark is recognised; a byte
// sequence that is not valid code page 936 becomes U+FFFD. Throws a read
// failure only when the converter is missing or the text passes 1 GiB.
std::u16string DecodeCp936(std::string_view bytes);

// The text of a table file, and where it holds bytes that it cannot decode.
struct TableText {
  std::u16string text;
  // Ascending offsets into `text` of the U+FFFD that each stand for a byte
  // sequence that is neither code page 936 nor a GB18030 four-byte sequence.
  std::vector<size_t> invalid;
};

// Decodes a table file in one piece: every sequence that code page 936
// decodes comes out exactly as DecodeCp936 gives it (no such sequence
// decodes to U+FFFD), and every four-byte sequence (81-FE 30-39 81-FE 30-39),
// which code page 936 cannot hold, as GB18030 gives it, a character beyond
// the BMP as a surrogate pair. Any other byte sequence becomes U+FFFD and is
// listed in `invalid`; a CR byte always stays a CR. Throws a read failure only
// when a converter is missing or the text passes 1 GiB.
TableText DecodeTableText(std::string_view bytes);

}  // namespace lorvane

#endif  // LORVANE_CORE_CP936_H_
