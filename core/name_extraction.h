// Finding names in free text. A character belongs to a name when code page
// 936 encodes it in two bytes, when it is a Han ideograph (of any block, also
// beyond the BMP) or a radical standing for one, a space of any width or a
// name dot, or an ASCII parenthesis (core/name_characters.h); any other
// character ends the current piece, and so do, outside a remark bracket,
// "、" "，" "；" and any other punctuation, symbol or number (①, ★, ⒈), and
// an ASCII "-" or "." that is not between two Han characters. A name starts
// at the first Han character of its piece and ends at its last Han
// character, at the bracket that closes its remark, or at the last other
// kept character (kana, a letter), so numbering, spaces and marks around it
// fall away; a piece without a Han character outside a bracket opened
// before it is no name. Invisible format characters are dropped. A
// character beyond the BMP is never split.
#ifndef LORVANE_CORE_NAME_EXTRACTION_H_
#define LORVANE_CORE_NAME_EXTRACTION_H_

#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

// How extraction writes the spaces of a name.
enum class NameSpaces {
  // Every space as U+0020: the names as the ordering and the window read
  // them.
  kAscii,
  // The ideographic space U+3000 as itself, any other as U+0020: for
  // typesetting, where a full-width space typed inside a name is part of
  // how it looks. The names are cut exactly as with kAscii.
  kKeepIdeographic,
};

// The names of `text` in order, joined by CR LF. Every space (the
// ideographic space U+3000, the no-break space, …) is written as U+0020
// (U+3000 kept with kKeepIdeographic),
// every name dot (•, ・, ‧, and "-" or "." between two Han characters) as
// "·" U+00B7, a radical as its ideograph; a variation selector stays after a
// Han character, and other default-ignorable code points are dropped; other
// characters as they are. The result ends with CR LF exactly when the last
// name was followed by a separating unit; it is empty when no name is found.
std::u16string ExtractNamesFrom(std::u16string_view text,
                                NameSpaces spaces = NameSpaces::kAscii);

// Hands each name that ExtractNamesFrom(text) finds to take(taker, name),
// in order, without joining them into one text; `name` lives only during
// the call, so a taker that keeps it copies it. Returns true when
// ExtractNamesFrom's result would end with CR LF: the last name was followed
// by a separating unit.
using NameTaker = void (*)(void* taker, std::u16string_view name);
bool ForEachName(std::u16string_view text, NameTaker take, void* taker);

// The same with a callable `take(std::u16string_view name)`.
template <typename Take>
bool ForEachName(std::u16string_view text, Take& take) {
  return ForEachName(
      text,
      [](void* taker, std::u16string_view name) {
        (*static_cast<Take*>(taker))(name);
      },
      &take);
}

// One name given whole, as a table's field is: from its first Han character
// to its end as ExtractNamesFrom finds it, every character written as
// ExtractNamesFrom writes it, and the characters that would end a name kept
// as they are (as other kept characters), so that a field sorts as the same
// name on a line of its own. A field without a Han character is kept whole,
// spaces and name dots written as in a name.
std::u16string NameTextOf(std::u16string_view field);

// Cuts `text` at every CR LF. Empty text gives no pieces; otherwise there is
// one piece more than there are CR LF pairs, so a final CR LF leaves an empty
// last piece.
std::vector<std::u16string_view> SplitAtLineBreaks(std::u16string_view text);

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_EXTRACTION_H_
