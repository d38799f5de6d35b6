// Two forms of one character, which the character table treats as one:
// - the private-use form that code page 936 gives some GBK codes (FE9F is
//   U+E863 there) and the standard character that GB18030 gives the same
//   code (FE9F is 䶮 U+4DAE);
// - a compatibility ideograph and its canonical equivalent, which stands in
//   for it when the table lacks it.
// Both relations are ICU's (its converters and its normaliser), built in
// (core/character_tables/).
#ifndef LORVANE_CORE_CHARACTER_FORMS_H_
#define LORVANE_CORE_CHARACTER_FORMS_H_

#include <utility>
#include <vector>

namespace lorvane {

// The other form of a private-use/standard pair, or `c` itself when `c`
// belongs to no pair. The pairs are the two-byte codes that ICU's code page
// 936 converter decodes to a private-use character and its GB18030 converter
// to a character that is not private-use, and the eighteen codes that
// GB18030-2022 moved from private-use characters to standard ones
// (core/gb18030_2022.h). A binary search; safe on any
// thread, as are the lists below.
char32_t TwinForm(char32_t c);

// Every private-use/standard pair, private-use form first, in code order.
const std::vector<std::pair<char32_t, char32_t>>& PrivateUsePairs();

// Every compatibility ideograph whose canonical decomposition is a single
// character, paired with that character, in code order.
const std::vector<std::pair<char32_t, char32_t>>& CompatibilityIdeographs();

}  // namespace lorvane

#endif  // LORVANE_CORE_CHARACTER_FORMS_H_
