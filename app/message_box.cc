#include "app/message_box.h"

#include <QMessageBox>

namespace lorvane {
namespace {

QMessageBox::Icon BoxIcon(Message::Icon icon) {
  switch (icon) {
    case Message::Icon::kInformation:
      return QMessageBox::Information;
    case Message::Icon::kCritical:
      return QMessageBox::Critical;
    case Message::Icon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void ShowModalMessage(QWidget* parent, const Message& message) {
  QMessageBox box(BoxIcon(message.icon), message.title, message.text,
                  QMessageBox::Ok, parent);
  // The whole program waits for the answer, whichever window is in front.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace lorvane
