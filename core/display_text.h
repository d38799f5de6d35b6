// Text from files and input shown inside messages. A character that would
// not show as itself (a control, NUL, U+FFFD from undecodable bytes, a lone
// surrogate, a format or unassigned character) is written as an escape, so
// a message is never cut short at a NUL or garbled by what it quotes.
#ifndef LORVANE_CORE_DISPLAY_TEXT_H_
#define LORVANE_CORE_DISPLAY_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lorvane {

// `text` as UTF-8, with "\xNN" for U+0000–U+001F and U+007F–U+009F, "\uXXXX"
// (or "\UXXXXXXXX" beyond the BMP) for the other characters that do not
// show, and a backslash doubled.
std::string EscapedForDisplay(std::u16string_view text);

// How many characters of a quoted text a message shows.
inline constexpr size_t kExcerptCharacters = 40;

// `text` escaped as EscapedForDisplay does, cut after `max_characters`
// characters (a surrogate pair counts once) with "…" put after what is
// kept, so that a message quoting a field of megabytes stays one short
// line. Text no longer than that is shown whole.
std::string ExcerptForDisplay(std::u16string_view text,
                              size_t max_characters = kExcerptCharacters);

}  // namespace lorvane

#endif  // LORVANE_CORE_DISPLAY_TEXT_H_
