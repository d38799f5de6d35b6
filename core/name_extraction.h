// Finding names in free text. Every code unit that code page 936 encodes in
// two bytes belongs to a name, and so do spaces and ASCII parentheses; any
// other unit ends the current name.
#ifndef LORVANE_CORE_NAME_EXTRACTION_H_
#define LORVANE_CORE_NAME_EXTRACTION_H_

#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// The names of `text` in order, joined by CR LF. An ideographic space
// (U+3000) becomes U+0020 first. The result ends with CR LF exactly when the
// last name was ended by a separating unit; it is empty when no name is found.
std::u16string ExtractNamesFrom(std::u16string_view text);

// Cuts `text` at every CR LF. Empty text gives no pieces; otherwise there is
// one piece more than there are CR LF pairs, so a final CR LF leaves an empty
// last piece.
std::vector<std::u16string_view> SplitAtLineBreaks(std::u16string_view text);

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_EXTRACTION_H_
