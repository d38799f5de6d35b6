// Turning a ranked list into the output text.
#ifndef LORVANE_CORE_RENDERING_H_
#define LORVANE_CORE_RENDERING_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/person_entry.h"

namespace lorvane {

// Positions of the entries to emit: ascending Rank, equal ranks in list
// order. Only ranks 0..n (n entries) are emitted.
std::vector<size_t> RenderOrder(const std::vector<PersonEntry>& people);

// What the separator list's item text asks for.
enum class Separator { kLineBreak, kTab, kSpace, kComma, kNone };

// "换行符", "制表符", "空格" and "，", matched whole and exactly; any other
// text, the empty one included, is kNone.
Separator SeparatorOf(std::u16string_view item_text);

// Appends one entry as `separator` shows it: RawText + CR LF for a line
// break; CleanName + TAB, space or "，" for the others; nothing for kNone.
void AppendRendered(const PersonEntry& entry, Separator separator,
                    std::u16string& out);

}  // namespace lorvane

#endif  // LORVANE_CORE_RENDERING_H_
