#include "app/name_sorter.h"

#include <string>
#include <utility>

#include "core/order_kind.h"
#include "core/ranking.h"
#include "core/rendering.h"
#include "core/separators.h"
#include "core/sort_request.h"

namespace lorvane {
namespace {

// Item 0 of the ordering list is the surname kind; any other index ranks by
// the whole name.
OrderKind OrderKindOfIndex(int16_t index) {
  return index == 0 ? OrderKind::kSurname : OrderKind::kWholeName;
}

}  // namespace

void NameSorter::cmdOrder_Click() {
  window_.SetInputText(TrimSpaces(window_.GetInputText()));
  if (window_.GetInputText().empty()) {
    window_.ShowInfoMessage(std::u16string(kPromptEmpty),
                            std::u16string(kPromptTitle));
    return;
  }
  std::optional<std::vector<PersonEntry>> people =
      PeopleOf(window_.GetInputText());
  if (!people) {
    window_.ShowInfoMessage(std::u16string(kPromptNoNames),
                            std::u16string(kPromptTitle));
    return;
  }
  // The new list is ranked aside: a request that fails on a limit leaves
  // the last result in place.
  RankPeople(*people, index_, OrderKindOfIndex(window_.GetOrderKindIndex()));
  people_ = std::move(people);
  ShowResult();
}

void NameSorter::ComSepChar_Click() {
  // Before the first sort there is simply nothing to show.
  if (people_) ShowResult();
}

void NameSorter::ShowResult() {
  std::u16string output;
  for (size_t position : RenderOrder(*people_)) {
    if (std::optional<Separator> separator =
            SeparatorOfLabel(window_.GetSeparatorText())) {
      AppendEntry((*people_)[position], *separator, output);
    }
  }
  window_.SetOutputText(output);
}

}  // namespace lorvane
