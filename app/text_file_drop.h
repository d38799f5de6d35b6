// Text files dropped on the input area become its text, decoded as the
// command decodes its input (core/text_decoding.h): a byte-order mark
// decides, else valid UTF-8 with Chinese text in it, else whichever of
// GB18030, UTF-16 and Big5 reads as names. A file that cannot be read
// or decoded is named in a message that says why (what the system said, or
// which byte does not decode and what it is), and so is a drop too large to
// be a list of names; the text then stays as it was.
#ifndef LORVANE_APP_TEXT_FILE_DROP_H_
#define LORVANE_APP_TEXT_FILE_DROP_H_

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "app/message_box.h"
#include "core/limits.h"

class QPlainTextEdit;

namespace lorvane {

// The most bytes the files of one drop may hold together. A request takes
// 32,767 names, one a line at most; a line of a name and a remark takes a
// few dozen bytes in UTF-8 or UTF-16, and 256 leave room for long remarks.
// More is a wrong file, refused before it is read: read whole, a file of
// 200 MB held the window for 86 s and took 1.5 GB.
inline constexpr int64_t kMaxDropBytes = int64_t{kMaxPieces} * 256;
// The most lines the text of one drop may hold: the names of one request.
inline constexpr int64_t kMaxDropLines = kMaxPieces;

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
  // `put_text`. Files of more than kMaxDropBytes together are not read, and
  // a text of more than kMaxDropLines lines is not put: like a file that
  // cannot be used, they go to `show_problem` instead and nothing is put.
  // Any other drop, such as dragged text, is the text area's own affair.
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
