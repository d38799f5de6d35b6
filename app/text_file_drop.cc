#include "app/text_file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/file_reading.h"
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

// "0xFF" for a byte, "U+D83D" for a code unit.
QString Hex(unsigned value, int digits, const char* prefix) {
  return prefix + QString::number(value, 16).toUpper().rightJustified(
                      digits, QChar('0'));
}

// What is wrong with `bytes`, which `decoded` stopped at, in Chinese: which
// byte, counted from 1, and what stands there.
QString DecodingFault(std::string_view bytes, const DecodedText& decoded) {
  const size_t at = *decoded.bad_byte;
  const QString position = QString::number(at + 1);
  const auto byte = [&](size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[i]));
  };
  switch (decoded.encoding) {
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be: {
      if (at + 2 > bytes.size()) {
        return QString(
                   "文件的字节数是奇数，最后一个字节（第 %1 个）凑不成"
                   "一个 UTF-16 字符")
            .arg(position);
      }
      const bool big_endian = decoded.encoding == TextEncoding::kUtf16Be;
      const unsigned unit = big_endian ? byte(at) << 8 | byte(at + 1)
                                       : byte(at + 1) << 8 | byte(at);
      // Only a surrogate without its other half stops UTF-16.
      const bool high = unit >= 0xD800 && unit <= 0xDBFF;
      return QString(
                 "从第 %1 个字节起是一个不成对的代理项 %2：%3缺少与它"
                 "配对的%4位代理项")
          .arg(position, Hex(unit, 4, "U+"), high ? "后面" : "前面",
               high ? "低" : "高");
    }
    case TextEncoding::kUtf8:
      return QString("第 %1 个字节 %2 不是有效的 UTF-8")
          .arg(position, Hex(byte(at), 2, "0x"));
    default:
      return QString("第 %1 个字节 %2 无法识别")
          .arg(position, Hex(byte(at), 2, "0x"));
  }
}

// `n` with its thousands marked, as the limits are written: "32,767".
QString Count(int64_t n) {
  return QLocale(QLocale::English).toString(static_cast<qlonglong>(n));
}

// "200.0 MB", "4.5 KB", "300 字节"; a megabyte is 1,048,576 bytes, as file
// managers count.
QString SizeText(int64_t bytes) {
  constexpr double kKilobyte = 1024, kMegabyte = 1024 * 1024;
  if (bytes >= kMegabyte) {
    return QString::number(static_cast<double>(bytes) / kMegabyte, 'f', 1) +
           " MB";
  }
  if (bytes >= kKilobyte) {
    return QString::number(static_cast<double>(bytes) / kKilobyte, 'f', 1) +
           " KB";
  }
  return QString::number(bytes) + " 字节";
}

// What the files at `paths` are called in a message: the one file's name,
// or how many were dropped.
QString DropName(const QStringList& paths) {
  if (paths.size() == 1) return "文件“" + QFileInfo(paths[0]).fileName() + "”";
  return QString("拖入的 %1 个文件").arg(paths.size());
}

// Why the files at `paths` are too large to be a list, from their sizes as
// the file system gives them; a null string when they are not. Anything but
// a regular file is left to ReadWholeFile, which refuses it.
QString OversizedDrop(const QStringList& paths) {
  int64_t total = 0, largest_size = 0;
  QString largest;
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (!info.isFile()) continue;
    total += info.size();
    if (info.size() > largest_size) {
      largest_size = info.size();
      largest = info.fileName();
    }
  }
  if (total <= kMaxDropBytes) return {};
  const QString limit =
      QString("超过了一份名单可能的大小（最多 %1 个人名，约 %2 MB）")
          .arg(Count(kMaxPieces),
               QString::number(
                   qRound(static_cast<double>(kMaxDropBytes) / (1024 * 1024))));
  const QString which = paths.size() == 1
                            ? QString()
                            : QString("；其中最大的“%1”有 %2")
                                  .arg(largest, SizeText(largest_size));
  return QString("%1%2 %3，%4%5。请检查是否选错了文件。")
      .arg(DropName(paths), paths.size() == 1 ? "有" : "共有", SizeText(total),
           limit, which);
}

// The lines of `text`, whose line breaks are CR LF; a last line without one
// counts too.
int64_t LineCount(std::u16string_view text) {
  int64_t lines = 0;
  for (size_t at = text.find(u"\r\n"); at != std::u16string_view::npos;
       at = text.find(u"\r\n", at + 2)) {
    ++lines;
  }
  if (!text.empty() && !text.ends_with(u"\r\n")) ++lines;
  return lines;
}

}  // namespace

DroppedFile ReadDroppedFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const FileRead read = ReadWholeFile(
      std::filesystem::path(QFile::encodeName(path).toStdString()),
      FileKinds::kRegularOnly);
  if (read.fault != FileFault::kNone) {
    return {{},
            QString("无法读取文件“%1”：%2。")
                .arg(name, QString::fromStdString(FaultTextChinese(read)))};
  }
  const std::string& bytes = read.bytes;
  const DecodedText decoded = DecodeText(bytes, TextEncoding::kAuto);
  if (!decoded.bad_byte) return {ToCrLf(decoded.text), {}};
  // Auto decoding stops in GB18030 only when no encoding it tries reads the
  // file; in UTF-8 and UTF-16 only after their mark.
  if (decoded.encoding == TextEncoding::kGb18030) {
    return {{},
            QString("文件“%1”不是可以识别的文本：它既不是 UTF-8 或 UTF-16，"
                    "也不是 Big5 或 GB18030/GBK（%2）。")
                .arg(name, DecodingFault(bytes, decoded))};
  }
  return {{},
          QString("文件“%1”开头的字节顺序标记表明它是 %2 编码的文本，但%3。")
              .arg(name, DisplayName(decoded.encoding),
                   DecodingFault(bytes, decoded))};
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
      const QString oversized = OversizedDrop(files);
      if (!oversized.isNull()) {
        show_problem_({Message::Icon::kInformation, "操作提示", oversized});
        return true;
      }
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
      if (const int64_t lines = LineCount(text); lines > kMaxDropLines) {
        show_problem_(
            {Message::Icon::kInformation, "操作提示",
             QString("%1%2 %3 行，超过了一次最多能排序的 %4 个人名。"
                     "请把名单分几次排序。")
                 .arg(DropName(files), files.size() == 1 ? "有" : "共有",
                      Count(lines), Count(kMaxPieces))});
        return true;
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
