// Code page 936 (simplified Chinese, Microsoft's GBK table) as the ordering
// logic needs it: which code units it encodes in two bytes, and decoding the
// table file, which writes the characters code page 936 lacks in GB18030's
// four-byte form. Both answer as ICU's "GBK" and "gb18030" converters do,
// from tables built in (core/character_tables/), so ICU is not needed here.
#ifndef LORVANE_CORE_CP936_H_
#define LORVANE_CORE_CP936_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// Bit (unit % 64) of word (unit / 64) is set when code page 936 encodes the
// unit in two bytes.
extern const std::array<uint64_t, 1024> kCp936DoubleByteUnits;

// True when code page 936 encodes `unit` in two bytes. A unit it cannot
// encode, a lone surrogate included, is not double-byte. Safe on any thread.
inline bool IsDoubleByte(char16_t unit) {
  return (kCp936DoubleByteUnits[unit >> 6] >> (unit & 63)) & 1;
}

// The text of a table file, and where it holds bytes that it cannot decode.
struct TableText {
  std::u16string text;
  // Ascending offsets into `text` of the U+FFFD that each stand for a byte
  // sequence that is neither code page 936 nor a GB18030 four-byte sequence.
  std::vector<size_t> invalid;
};

// Decodes a table file in one piece: every sequence that code page 936
// decodes comes out as ICU's "GBK" converter gives it (no such sequence
// decodes to U+FFFD), and every four-byte sequence (81-FE 30-39 81-FE 30-39),
// which code page 936 cannot hold, as "gb18030" gives it, a character beyond
// the BMP as a surrogate pair. Any other byte sequence becomes U+FFFD, just
// where and as often as "GBK" would put one in, and is listed in `invalid`: a
// lead byte at the end or before a byte that cannot follow it is one U+FFFD
// and the byte after it is read afresh, so a CR byte always stays a CR.
// Throws a read failure only when the text passes 1 GiB.
TableText DecodeTableText(std::string_view bytes);

}  // namespace lorvane

#endif  // LORVANE_CORE_CP936_H_
