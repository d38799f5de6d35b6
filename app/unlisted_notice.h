// The line under the output area that names the characters the table does
// not list and the names holding them: those characters sort before every
// listed one, so the order of those names is not their stroke order. Built
// from the core's NamesWithUnlistedCharacters without Qt; the window elides
// the line to its label's width and shows the details as its tooltip.
#ifndef LORVANE_APP_UNLISTED_NOTICE_H_
#define LORVANE_APP_UNLISTED_NOTICE_H_

#include <cstddef>
#include <string>
#include <vector>

#include "core/sort_request.h"

namespace lorvane {

struct UnlistedNotice {
  // One line, empty when every character is listed: "2 个人名含字表未收的
  // 𠮷、𰻞：𠮷田、𰻞𰻞面".
  std::u16string line;
  // Several lines, empty with `line`: every unlisted character, what their
  // place in the order is, and the names, a few to a line.
  std::u16string details;
};

// The characters the line names before "等 N 个字"; the details name up to
// kDetailedCharacters of them, and up to kDetailedNames names, each cut
// after kDetailedNameUnits code units.
inline constexpr size_t kLineCharacters = 6;
inline constexpr size_t kDetailedCharacters = 200;
inline constexpr size_t kDetailedNames = 100;
inline constexpr size_t kDetailedNameUnits = 40;

// The notice for `names`, as NamesWithUnlistedCharacters finds them. The
// names on the line stop after about `line_units` code units and the line
// then ends in "…", so that a list of 32,767 such names is not laid out in
// full only for the label to cut it; a surrogate pair is never split.
UnlistedNotice UnlistedNoticeOf(const std::vector<UnlistedName>& names,
                                size_t line_units);

}  // namespace lorvane

#endif  // LORVANE_APP_UNLISTED_NOTICE_H_
