// What the window tells the user about a failure, in Chinese: a Failure's
// own Chinese message, or a plain word for anything else that was thrown.
#ifndef LORVANE_APP_FAILURE_TEXT_H_
#define LORVANE_APP_FAILURE_TEXT_H_

#include <QString>

namespace lorvane {

// The failure being handled; call only inside a catch block.
QString CurrentFailureText();

}  // namespace lorvane

#endif  // LORVANE_APP_FAILURE_TEXT_H_
