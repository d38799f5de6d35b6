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

// Appends one entry as the separator item `separator_text` shows it:
// "换行符" RawText + CR LF; "制表符" CleanName + TAB; "空格" CleanName + space;
// "，" CleanName + "，". Any other text appends nothing.
void AppendRendered(const PersonEntry& entry,
                    std::u16string_view separator_text, std::u16string& out);

}  // namespace lorvane

#endif  // LORVANE_CORE_RENDERING_H_
