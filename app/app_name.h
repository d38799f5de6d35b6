// The program's name: the window caption and the title of the boxes that
// start-up shows on its own account.
#ifndef LORVANE_APP_APP_NAME_H_
#define LORVANE_APP_APP_NAME_H_

namespace lorvane {

inline constexpr char kApplicationName[] = "Lorvane";

}  // namespace lorvane

#endif  // LORVANE_APP_APP_NAME_H_
