// Text from files and input shown inside messages. A character that would
// not show as itself (a control, NUL, U+FFFD from undecodable bytes, a lone
// surrogate, a format or unassigned character) is written as an escape, so
// a message is never cut short at a NUL or garbled by what it quotes.
#ifndef LORVANE_CORE_DISPLAY_TEXT_H_
#define LORVANE_CORE_DISPLAY_TEXT_H_

#include <string>
#include <string_view>

namespace lorvane {

// `text` as UTF-8, with "\xNN" for U+0000–U+001F and U+007F–U+009F, "\uXXXX"
// (or "\UXXXXXXXX" beyond the BMP) for the other characters that do not
// show, and a backslash doubled.
std::string EscapedForDisplay(std::u16string_view text);

}  // namespace lorvane

#endif  // LORVANE_CORE_DISPLAY_TEXT_H_
