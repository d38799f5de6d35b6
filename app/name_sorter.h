// The window's side of the ordering: the sort request and the separator
// change as the window runs them, calling the core's functions and reaching
// the controls only through WindowOps, so that the order of its calls can be
// checked without a screen.
#ifndef LORVANE_APP_NAME_SORTER_H_
#define LORVANE_APP_NAME_SORTER_H_

#include <optional>
#include <vector>

#include "app/window_ops.h"
#include "core/name_index.h"
#include "core/person_entry.h"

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

  // The separator change: renders People again. Before the first successful
  // request there is nothing to show, and nothing happens.
  void ComSepChar_Click();

  // The list of the last request that found names; nullopt before the first.
  const std::optional<std::vector<PersonEntry>>& People() const {
    return people_;
  }

 private:
  // Writes People to the output area in rank order, reading the separator
  // item once for each entry it emits and writing the output area once; an
  // item that names no separator gives an empty output area.
  void ShowResult();

  WindowOps& window_;
  const NameIndex& index_;
  std::optional<std::vector<PersonEntry>> people_;
};

}  // namespace lorvane

#endif  // LORVANE_APP_NAME_SORTER_H_
