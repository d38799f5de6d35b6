// Text files dropped on the input area become its text, decoded as the
// command decodes its input (core/text_decoding.h): a byte-order mark
// decides, else UTF-8 when valid, else GB18030. A file that cannot be read
// or decoded is named in a message that says why (what the system said, or
// which byte does not decode and what it is), and the text stays as it was.
#ifndef LORVANE_APP_TEXT_FILE_DROP_H_
#define LORVANE_APP_TEXT_FILE_DROP_H_

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/message_box.h"

class QPlainTextEdit;

namespace lorvane {

// The decoded text of the file at `path`, line breaks made CR LF; or the
// message that tells the user why the file cannot be used.
struct DroppedFile {
  std::u16string text;
  QString problem;  // empty when `text` holds the file's text
};
DroppedFile ReadDroppedFile(const QString& path);

class TextFileDrop : public QObject {
  Q_OBJECT

 public:
  using PutText = std::function<void(const std::u16string& text)>;
  using ShowProblem = std::function<void(const Message& message)>;

  // Takes the drops of local files on `area` (owned by it): the files' text,
  // in the order dropped and with a line break between files, goes to
  // `put_text`; a file that cannot be used goes to `show_problem` instead
  // and nothing is put. Any other drop, such as dragged text, is the text
  // area's own affair.
  TextFileDrop(QPlainTextEdit* area, PutText put_text,
               ShowProblem show_problem);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PutText put_text_;
  ShowProblem show_problem_;
};

}  // namespace lorvane

#endif  // LORVANE_APP_TEXT_FILE_DROP_H_
