// Turning a ranked list into the output text.
#ifndef LORVANE_CORE_RENDERING_H_
#define LORVANE_CORE_RENDERING_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/person_entry.h"
#include "core/separators.h"

namespace lorvane {

// Positions of the entries in output order: ascending Rank, equal ranks in
// list order. Only ranks 0..n (n entries) are emitted.
std::vector<size_t> RenderOrder(const std::vector<PersonEntry>& people);

// Appends one entry and its separator: RawText and CR LF for a line break;
// CleanName and a TAB, a space, "，" or the given text otherwise.
void AppendEntry(const PersonEntry& entry, const ListSeparator& separator,
                 std::u16string& out);

struct RenderOptions {
  // False: the last entry goes without its separator.
  bool final_separator = true;
  // What the line-break separator writes; files on Linux want LF alone.
  std::u16string_view line_end = u"\r\n";
};

// The ranked `people` in output order, each followed by `separator`.
std::u16string Render(const std::vector<PersonEntry>& people,
                      const ListSeparator& separator,
                      RenderOptions options = {});

}  // namespace lorvane

#endif  // LORVANE_CORE_RENDERING_H_
