// The message boxes of the window and of start-up. Every box goes through a
// replaceable hook, so tests can record what would be shown instead of
// blocking in a modal box.
#ifndef LORVANE_APP_MESSAGE_BOX_H_
#define LORVANE_APP_MESSAGE_BOX_H_

#include <QString>
#include <functional>

class QWidget;

namespace lorvane {

struct Message {
  enum class Icon { kNone, kInformation, kCritical };

  Icon icon = Icon::kNone;
  QString title;
  QString text;
};

// Shows `message` over `parent` (which may be null) and returns when the user
// has closed it.
using MessageHook = std::function<void(QWidget* parent, const Message&)>;

// The real hook: an application-modal box with the message's icon, title and
// text and a single OK button.
void ShowModalMessage(QWidget* parent, const Message& message);

}  // namespace lorvane

#endif  // LORVANE_APP_MESSAGE_BOX_H_
