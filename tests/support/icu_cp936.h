// Code page 936 and the table file read through ICU's converters, the way
// the core read them before it carried its own tables: what the tests and
// fuzzers hold the built-in decoding against.
#ifndef LORVANE_TESTS_SUPPORT_ICU_CP936_H_
#define LORVANE_TESTS_SUPPORT_ICU_CP936_H_

#include <string>
#include <string_view>

#include "core/cp936.h"

namespace lorvane {

// Decodes `bytes` in one piece with ICU's "GBK" converter. No byte-order
// mark is recognised; a byte sequence that is not valid code page 936
// becomes U+FFFD as ICU substitutes it.
std::u16string DecodeCp936(std::string_view bytes);

// DecodeTableText done with ICU: runs of code page 936 decoded by "GBK", each
// four-byte sequence by "gb18030", and a lead byte before a digit that
// starts none marked undecodable.
TableText DecodeTableTextWithIcu(std::string_view bytes);

}  // namespace lorvane

#endif  // LORVANE_TESTS_SUPPORT_ICU_CP936_H_
