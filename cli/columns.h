// Names typeset for print, as official lists show them: a fixed number to a
// line, each two-character name spaced out to the width of three characters
// (王　伟), and the columns lined up in a monospaced CJK font with ideographic
// spaces (U+3000). Widths are measured as terminals measure them
// (cli/terminal_text.h): a Han character takes two cells, the name dot "·"
// one.
#ifndef LORVANE_CLI_COLUMNS_H_
#define LORVANE_CLI_COLUMNS_H_

#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// The name to typeset from an extracted name written with the ideographic
// spaces kept (NameSpaces::kKeepIdeographic): cut before its remark (the
// first "(" or "（"), without its other spaces, and without ideographic
// spaces at either end. So "王　伟（主任）" gives "王　伟": a full-width space
// typed inside a name stays, as the name's CleanName would lose it.
std::u16string TypesetNameOf(std::u16string_view extracted);

// `names` in order, `columns` (> 0) to a line. A name of exactly two
// characters gets U+3000 between them; every name but the last of its line
// is padded to the width of the widest name in its column and followed by
// two U+3000 (four cells). Padding is U+3000, and one U+0020 first when the
// cells to fill are odd. A character is a code point: a surrogate pair
// counts once. Each line ends in `line_end`, the last one only when
// `final_line_end` is set.
std::u16string TypesetColumns(const std::vector<std::u16string>& names,
                              int columns, std::u16string_view line_end,
                              bool final_line_end);

}  // namespace lorvane

#endif  // LORVANE_CLI_COLUMNS_H_
