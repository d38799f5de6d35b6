// The logic of the main window: the sort request, the separator change and
// the steps they share, working on the window's list and character table.
// It reaches the window only through WindowOps.
#ifndef LORVANE_CORE_NAME_SORTER_H_
#define LORVANE_CORE_NAME_SORTER_H_

#include <optional>
#include <string>
#include <vector>

#include "core/name_index.h"
#include "core/person_entry.h"
#include "core/window_ops.h"

namespace lorvane {

class NameSorter {
 public:
  // Works on `window` with the table `index`; both must outlive the sorter.
  // The table is read at each request, so a caller may load it afterwards.
  NameSorter(WindowOps& window, const NameIndex& index)
      : window_(window), index_(index) {}

  NameSorter(const NameSorter&) = delete;
  NameSorter& operator=(const NameSorter&) = delete;

  // The sort request. Trims spaces around the input and writes it back;
  // answers an empty input or one without names with a message; otherwise
  // ranks the names and shows them. Throws an overflow failure when the input
  // passes a limit (core/limits.h); People and the output area then keep the
  // last successful result.
  void cmdOrder_Click();

  // The separator change: renders People again. Drops every Failure (before
  // the first successful request there is nothing to show); lets only
  // std::bad_alloc through.
  void ComSepChar_Click();

  // The names of the current input text, one per line (CR LF between them).
  std::u16string ExtractNames();

  // Writes People to the output area in rank order, reading the separator
  // item once for each entry it emits and writing the output area once.
  // Throws an out-of-range failure, touching nothing, when People is absent.
  void ShowResult();

  // The list of the last request that found names; nullopt before the first.
  const std::optional<std::vector<PersonEntry>>& People() const {
    return people_;
  }

 private:
  WindowOps& window_;
  const NameIndex& index_;
  std::optional<std::vector<PersonEntry>> people_;
};

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_SORTER_H_
