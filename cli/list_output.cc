#include "cli/list_output.h"

namespace lorvane {

std::u16string RenderList(const std::vector<PersonEntry>& people,
                          const ListSeparator& separator,
                          bool final_separator) {
  std::u16string out;
  size_t separator_length = separator.text.size();
  for (size_t position : RenderOrder(people)) {
    const PersonEntry& entry = people[position];
    if (separator.kind == Separator::kNone) {
      out += entry.CleanName;
      out += separator.text;
    } else {
      const size_t before = out.size();
      AppendRendered(entry, separator.kind, out);
      const size_t name_length = separator.kind == Separator::kLineBreak
                                     ? entry.RawText.size()
                                     : entry.CleanName.size();
      separator_length = out.size() - before - name_length;
    }
  }
  if (!final_separator && !out.empty()) {
    out.resize(out.size() - separator_length);
  }
  return out;
}

}  // namespace lorvane
