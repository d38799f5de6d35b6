// Text as a terminal shows it: how many cells a character takes, by its East
// Asian Width, and paragraphs wrapped to a width in cells where Unicode's
// line breaking allows, so that Chinese lines break between characters and
// never before "，" or "）".
#ifndef LORVANE_CLI_TERMINAL_TEXT_H_
#define LORVANE_CLI_TERMINAL_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// Two cells for a wide or full-width character (Han ideographs, U+3000,
// "，"), none for a combining mark or a format character, one for any other,
// the ambiguous ones included: terminals and most CJK monospaced fonts draw
// the name dot "·" U+00B7 narrow.
int CellWidth(char32_t c);

// The cells of `text`; a surrogate pair is one character, a lone surrogate
// takes one cell.
size_t CellWidth(std::u16string_view text);

// `text` (UTF-8, one paragraph) cut into lines of at most `width` cells where
// the line breaking rules allow, but never after a hyphen, so that words
// such as "enumeration-comma" stay whole; a word longer than `width` stands
// on a line of its own. Spaces at the end of a line are dropped.
std::vector<std::string> WrapToCells(std::string_view text, size_t width);

}  // namespace lorvane

#endif  // LORVANE_CLI_TERMINAL_TEXT_H_
