// The sorted list as the command prints it: the window's separators, any
// text as a separator, and the choice of a separator after the last entry.
#ifndef LORVANE_CLI_LIST_OUTPUT_H_
#define LORVANE_CLI_LIST_OUTPUT_H_

#include <string>
#include <vector>

#include "core/person_entry.h"
#include "core/rendering.h"

namespace lorvane {

struct ListSeparator {
  // One of the window's four separators; kNone means `text`.
  Separator kind = Separator::kLineBreak;
  // With kNone: the text put after each entry's CleanName; never empty.
  std::u16string text;
};

// The ranked `people` in rank order, equal ranks in list order, each
// followed by `separator` as the window shows it (RawText and CR LF for a
// line break, CleanName and the separator otherwise). Without
// `final_separator` the last entry goes without one.
std::u16string RenderList(const std::vector<PersonEntry>& people,
                          const ListSeparator& separator, bool final_separator);

}  // namespace lorvane

#endif  // LORVANE_CLI_LIST_OUTPUT_H_
