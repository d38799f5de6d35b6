#include "app/text_file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <string_view>
#include <utility>

#include "core/line_ends.h"
#include "core/text_decoding.h"

namespace lorvane {
namespace {

// The local files of a drag, or nothing when anything else is dragged.
QStringList LocalFiles(const QMimeData* mime) {
  QStringList files;
  if (!mime || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) return {};
    files << url.toLocalFile();
  }
  return files;
}

}  // namespace

DroppedFile ReadDroppedFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    return {{}, QString("无法读取文件“%1”。").arg(name)};
  }
  const QByteArray bytes = file.readAll();
  const DecodedText decoded = DecodeText(
      std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
      TextEncoding::kAuto);
  if (decoded.bad_byte) {
    return {{},
            QString("文件“%1”不是可以识别的文本：它既不是 UTF-8 或 UTF-16"
                    "（带字节顺序标记），也不是 GB18030/GBK。")
                .arg(name)};
  }
  return {ToCrLf(decoded.text), {}};
}

TextFileDrop::TextFileDrop(QPlainTextEdit* area, PutText put_text,
                           ShowProblem show_problem)
    : QObject(area),
      put_text_(std::move(put_text)),
      show_problem_(std::move(show_problem)) {
  // Drops arrive at the scroll area's viewport, not at the area itself.
  area->viewport()->installEventFilter(this);
}

bool TextFileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (LocalFiles(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = LocalFiles(drop->mimeData());
      if (files.isEmpty()) break;
      drop->acceptProposedAction();
      std::u16string text;
      for (const QString& path : files) {
        DroppedFile file = ReadDroppedFile(path);
        if (!file.problem.isEmpty()) {
          show_problem_(
              {Message::Icon::kInformation, "操作提示", file.problem});
          return true;
        }
        if (!text.empty()) text += u"\r\n";
        text += file.text;
      }
      put_text_(text);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lorvane
