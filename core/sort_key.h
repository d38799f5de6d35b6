// Sort keys. The key of a name is a run of five-unit segments, one per
// character position up to the longest name of the list (a character beyond
// the BMP is one position): the character's value in the number form
// ("00005"), "0000" and the character itself when the table does not list it
// ("0000鑫", or six units for a surrogate pair), "00000" past the end of the
// name; the surname kind puts the name's length in characters ("00002")
// right after the first segment. Keys compare code unit by code unit.
//
// For ranking, each segment is mapped to one code whose numeric order is the
// segment's text order, and the trailing "00000" segments, equal in every key
// of a list, are left out. An unlisted surrogate pair takes two codes: that
// of "0000" and its high surrogate, then a low-surrogate code above every
// other code, since its low surrogate meets, in a key that agrees so far,
// the first unit of the next segment ("-" or a digit) or the key's end.
// Comparing code runs, a missing code counting as kFillerCode, orders names
// exactly as comparing key texts does.
#ifndef LORVANE_CORE_SORT_KEY_H_
#define LORVANE_CORE_SORT_KEY_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/name_index.h"
#include "core/order_kind.h"

namespace lorvane {

// "-ddddd" segments sort first (-1 before -32768), then "0000x" by its fifth
// unit x (a digit for the values 0 to 9, else an unlisted character or the
// high surrogate of one), then the values 10 to 32767, then the low
// surrogates of unlisted pairs. Codes stay below 2^18.
constexpr uint32_t kUnlistedBase = 32768;               // "0000x"
constexpr uint32_t kFillerCode = kUnlistedBase + u'0';  // "00000"
constexpr uint32_t kLargeValueBase = kUnlistedBase + 65536 - 10;
constexpr uint32_t kLowSurrogateBase = kLargeValueBase + 32768 - 0xDC00;
constexpr int kCodeBits = 18;

constexpr uint32_t ValueCode(int16_t value) {
  if (value < 0) return static_cast<uint32_t>(-(value + 1));
  if (value < 10) return kUnlistedBase + u'0' + static_cast<uint32_t>(value);
  return kLargeValueBase + static_cast<uint32_t>(value);
}

constexpr uint32_t UnlistedCode(char16_t unit) { return kUnlistedBase + unit; }

constexpr uint32_t LowSurrogateCode(char16_t unit) {
  return kLowSurrogateBase + unit;
}

static_assert(LowSurrogateCode(0xDFFF) < (1u << kCodeBits));
static_assert(LowSurrogateCode(0xDC00) > ValueCode(32767));

// Appends the codes of `clean_name`'s key, without trailing "00000"s. A
// surrogate pair is one character; a lone surrogate is one too.
void AppendKeyCodes(std::u16string_view clean_name, const NameIndex& index,
                    OrderKind order_kind, std::vector<uint32_t>& codes);

}  // namespace lorvane

#endif  // LORVANE_CORE_SORT_KEY_H_
