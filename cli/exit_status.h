// What lorvane-sort's exit status tells the calling script.
#ifndef LORVANE_CLI_EXIT_STATUS_H_
#define LORVANE_CLI_EXIT_STATUS_H_

namespace lorvane {

enum class ExitStatus : int {
  kSorted = 0,   // the sorted names are on standard output
  kNoNames = 1,  // the window's message is on standard error
  kFailure = 2,  // a bad table, a limit passed, bad input or arguments
};

}  // namespace lorvane

#endif  // LORVANE_CLI_EXIT_STATUS_H_
