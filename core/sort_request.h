// A sort request as every front end makes it: the text a user gave, the
// table and the order kind in; the ranked list, or the prompt that tells the
// user there is nothing to sort, out. The window, the command and the web
// page call these functions; none of them knows who calls it.
#ifndef LORVANE_CORE_SORT_REQUEST_H_
#define LORVANE_CORE_SORT_REQUEST_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/name_index.h"
#include "core/order_kind.h"
#include "core/person_entry.h"

namespace lorvane {

// The answers to a request without anything to sort, and their box's title.
inline constexpr std::u16string_view kPromptEmpty = u"请先输入要排序的人名！";
inline constexpr std::u16string_view kPromptNoNames =
    u"请先输入要排序的人名（必须中文姓名）！";
inline constexpr std::u16string_view kPromptTitle = u"操作提示";

// `input` without the spaces (U+0020 only) at its start and end.
std::u16string TrimSpaces(std::u16string_view input);

// One unranked entry per name found in the trimmed input `text` (line breaks
// are CR LF); nullopt when it holds no name. Throws an overflow failure when
// the names and a final line break make more than 32,767 lines.
std::optional<std::vector<PersonEntry>> PeopleOf(std::u16string_view text);

struct SortOutcome {
  // The input as the input area shows it afterwards: trimmed.
  std::u16string trimmed_input;
  // kPromptEmpty or kPromptNoNames when there is nothing to sort.
  std::optional<std::u16string_view> prompt;
  // The entries in input order, ranked; empty with a prompt.
  std::vector<PersonEntry> people;
};

// Trims `input`, finds its names and ranks them in `kind`. Throws the
// overflow failures of PeopleOf and RankPeople (core/ranking.h).
SortOutcome Sort(const NameIndex& index, std::u16string_view input,
                 OrderKind kind);

// One ranked entry per field of a table's rows, in the order given. Each
// field is one name, written as extraction writes a name (NameTextOf), so a
// field sorts exactly as the same name on a line of its own. Throws an
// overflow failure past 32,767 fields and the failures of RankPeople.
std::vector<PersonEntry> SortFields(const NameIndex& index,
                                    const std::vector<std::u16string>& fields,
                                    OrderKind kind);

// A name holding Han characters that the table does not list, which sort
// before every listed character: the user is told, the order stays.
struct UnlistedName {
  std::u16string name;        // the entry's CleanName
  std::u16string characters;  // each unlisted Han character once, in order
};

// The entries of `people` (ranked or not) whose CleanName holds a Han
// character (core/name_characters.h) that `index` does not list, in the
// order of `people`. Variation selectors and other characters are passed
// over.
std::vector<UnlistedName> NamesWithUnlistedCharacters(
    const std::vector<PersonEntry>& people, const NameIndex& index);

}  // namespace lorvane

#endif  // LORVANE_CORE_SORT_REQUEST_H_
