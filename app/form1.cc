#include "app/form1.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <exception>
#include <new>
#include <utility>

#include "app/app_name.h"
#include "app/failure_text.h"
#include "app/form_layout.h"
#include "app/text_file_drop.h"
#include "app/unlisted_notice.h"
#include "core/order_kind.h"
#include "core/separators.h"
#include "core/sort_request.h"
#include "layout/install_layout.h"

namespace lorvane {
namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The code units of names the notice's line may hold before its label cuts
// it: no label is wider than the window, and each character shown takes a
// pixel at least, so a list of 32,767 names costs no more to lay out than a
// line.
constexpr size_t kNoticeLineUnits = kNaturalClientSize.width();

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// `font` for showing names: the platform's font, laid out without the
// typographic shaping that Chinese names do not need: a result on one line
// ("，", TAB, space) is laid out as a single line of up to 374 KB, and
// shaping it is most of the time a click or a new separator takes. The
// Chinese fonts the program depends on are named as the font's first
// fallbacks: left to itself, Qt searches the system's whole fallback list
// for the Han characters of that line, which costs as much again.
QFont NameFont(QFont font) {
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setFamilies({font.family(), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("BabelStone Han")});
  return font;
}

QPlainTextEdit* MakeTextArea(QWidget* frame, const char* name) {
  auto* area = new QPlainTextEdit(frame);
  area->setObjectName(name);
  area->setLineWrapMode(QPlainTextEdit::NoWrap);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab walks the controls in their tab order; pasted TABs still arrive.
  area->setTabChangesFocus(true);
  area->setFont(NameFont(area->font()));
  return area;
}

// A text area's form of `text`: Qt would make two line breaks of CR LF, one
// for each.
QString AreaText(const std::u16string& text) {
  QString qt_text = ToQString(text);
  qt_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return qt_text;
}

QComboBox* MakeList(QWidget* frame, const char* name,
                    const QStringList& items) {
  auto* list = new QComboBox(frame);
  list->setObjectName(name);
  list->setEditable(false);
  list->addItems(items);
  // addItems selects the first item by itself; the load sequence does that.
  list->setCurrentIndex(-1);
  return list;
}

}  // namespace

Form1::Form1(const QString& app_path, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_path_(app_path),
      sorter_(*this, name_index_) {
  setObjectName("Form1");
  setWindowTitle(kApplicationName);
  setWindowIcon(ProgramIcon());
  setFixedSize(kNaturalClientSize);
  BuildControls();
  PlaceControls(kNaturalClientSize);
}

void Form1::PlaceControls(QSize client) {
  const FormLayout layout = LayOutForm(client);
  Image1->setGeometry(layout.image1);
  Frame1->setGeometry(layout.frame1);
  Txt1->setGeometry(layout.txt1);
  ComOrderKind->setGeometry(layout.com_order_kind);
  cmdOrder->setGeometry(layout.cmd_order);
  Frame2->setGeometry(layout.frame2);
  Txt2->setGeometry(layout.txt2);
  Label1->move(layout.label1);
  ComSepChar->setGeometry(layout.com_sep_char);
  LabelUnlisted->setGeometry(layout.label_unlisted);
  ShowUnlistedLine();
}

void Form1::resizeEvent(QResizeEvent* event) {
  PlaceControls(size());
  QWidget::resizeEvent(event);
}

void Form1::BuildControls() {
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(BannerPicture(devicePixelRatioF()));
  Image1->setScaledContents(true);

  Frame1 = new QGroupBox("排序前", this);
  Frame1->setObjectName("Frame1");
  Txt1 = MakeTextArea(Frame1, "Txt1");
  // A text file dropped on the input area becomes its text.
  new TextFileDrop(
      Txt1, [this](const std::u16string& text) { PutDroppedText(text); },
      [this](const Message& message) { show_message_(this, message); });
  QStringList kinds;
  for (const OrderKindInfo& info : kOrderKinds) kinds << ToQString(info.label);
  ComOrderKind = MakeList(Frame1, "ComOrderKind", kinds);
  cmdOrder = new QPushButton("开始排序", Frame1);
  cmdOrder->setObjectName("cmdOrder");
  // Enter in a text area is a new line, never a sort.
  cmdOrder->setAutoDefault(false);
  cmdOrder->setDefault(false);
  cmdOrder->installEventFilter(this);

  Frame2 = new QGroupBox("排序后", this);
  Frame2->setObjectName("Frame2");
  Txt2 = MakeTextArea(Frame2, "Txt2");
  Label1 = new QLabel("分隔符", Frame2);
  Label1->setObjectName("Label1");
  Label1->adjustSize();
  // The handlers map the item text back with SeparatorOfLabel.
  QStringList separators;
  for (const SeparatorInfo& info : kSeparators) {
    separators << ToQString(info.label);
  }
  ComSepChar = MakeList(Frame2, "ComSepChar", separators);
  // Hidden until a list holds characters the table lacks; never in the tab
  // order.
  LabelUnlisted = new QLabel(Frame2);
  LabelUnlisted->setObjectName("LabelUnlisted");
  LabelUnlisted->setTextFormat(Qt::PlainText);
  LabelUnlisted->setFont(NameFont(LabelUnlisted->font()));
  LabelUnlisted->hide();

  // The ordering list comes last although it stands in the left frame.
  setTabOrder(Txt1, cmdOrder);
  setTabOrder(cmdOrder, Txt2);
  setTabOrder(Txt2, ComSepChar);
  setTabOrder(ComSepChar, ComOrderKind);
  Txt1->setFocus();

  connect(cmdOrder, &QPushButton::clicked, this, &Form1::cmdOrder_Click);
  // Also fires when the program sets the selection, as the load sequence
  // does; the ordering list has no handler.
  connect(ComSepChar, &QComboBox::currentIndexChanged, this,
          &Form1::ComSepChar_Click);
}

QPixmap Form1::BannerPicture(qreal device_pixel_ratio) {
  if (device_pixel_ratio < 2) return QPixmap(":/lorvane/banner.png");
  QPixmap banner(":/lorvane/banner@2x.png");
  banner.setDevicePixelRatio(2);
  return banner;
}

QIcon Form1::ProgramIcon() {
  QIcon icon;
  for (int size : kIconSizes) {
    // QIcon picks up icon_N@2x.png beside icon_N.png by itself.
    icon.addFile(QString(":/lorvane/icon_%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

void Form1::Form_Load() {
  ComOrderKind->setCurrentIndex(0);
  // Runs the separator change at once; with no list yet it shows nothing.
  ComSepChar->setCurrentIndex(0);
  LoadNameIndex();
}

void Form1::LoadNameIndex() {
  name_index_ = LoadNameIndexFile(TableFileIn(ToPath(app_path_)));
}

void Form1::ShowCentred() {
  // The window manager draws the frame only once the window is shown; until
  // then room is kept for a title bar and borders.
  QMargins frame(4, 32, 4, 4);
  if (windowHandle() && !windowHandle()->frameMargins().isNull()) {
    frame = windowHandle()->frameMargins();
  }
  FitInto(screen()->availableGeometry(), frame);
  show();
}

void Form1::FitInto(const QRect& available, const QMargins& frame) {
  const QSize client = FittedClientSize(available.size(), frame);
  if (client == kNaturalClientSize) {
    setFixedSize(client);
  } else {
    setMinimumSize(kMinimumClientSize);
    setMaximumSize(kNaturalClientSize);
  }
  setGeometry(PlacedClientArea(available, client, frame));
  // A hidden window hears of its new size only when it is shown.
  PlaceControls(client);
}

void Form1::cmdOrder_Click() {
  // No exception may leave a Qt slot. The sorter keeps the last result when
  // a request fails, so the user is told and goes on working; the box is
  // shown once the failure is handled.
  bool failed = false;
  QString problem;
  try {
    sorter_.cmdOrder_Click();
  } catch (...) {
    failed = true;
    problem = CurrentFailureText();
  }
  if (!failed) {
    UpdateUnlistedNotice();
    return;
  }
  show_message_(this, {Message::Icon::kCritical, kApplicationName,
                       "无法完成这次排序。\n" + problem +
                           "\n\n输入的人名和上一次的排序结果都保持不变。"});
}

void Form1::UpdateUnlistedNotice() {
  UnlistedNotice notice;
  try {
    if (sorter_.People()) {
      notice = UnlistedNoticeOf(
          NamesWithUnlistedCharacters(*sorter_.People(), name_index_),
          kNoticeLineUnits);
    }
  } catch (const std::bad_alloc&) {
    // The result is shown; only the notice is left out.
  }
  unlisted_line_ = ToQString(notice.line);
  LabelUnlisted->setToolTip(ToQString(notice.details));
  ShowUnlistedLine();
}

void Form1::ShowUnlistedLine() {
  LabelUnlisted->setText(LabelUnlisted->fontMetrics().elidedText(
      unlisted_line_, Qt::ElideRight, LabelUnlisted->width()));
  LabelUnlisted->setVisible(!unlisted_line_.isEmpty());
}

void Form1::ComSepChar_Click() {
  try {
    sorter_.ComSepChar_Click();
  } catch (const std::bad_alloc&) {
    // The output area keeps its text; only the box can be shown.
    show_message_(this, {Message::Icon::kCritical, kApplicationName,
                         "内存不足，无法显示排序结果。"});
  }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // Outside a dialog a push button answers only Space; Enter and Return
  // press it only when it is a default button, which would let Enter typed
  // in another control start a sort.
  if (watched == cmdOrder && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (enter && others == Qt::NoModifier) {
      if (!key->isAutoRepeat()) cmdOrder->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::u16string Form1::ReadText(const QPlainTextEdit& area) {
  // The raw text keeps every character (toPlainText would turn U+00A0 into
  // a space); blocks are parted by U+2029, a soft line break is U+2028.
  const QString raw = area.document()->toRawText();
  std::u16string text;
  text.reserve(static_cast<size_t>(raw.size()));
  for (QChar unit : raw) {
    if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator) {
      text += u"\r\n";
    } else {
      text += static_cast<char16_t>(unit.unicode());
    }
  }
  return text;
}

void Form1::WriteText(QPlainTextEdit& area, const std::u16string& text) {
  area.setPlainText(AreaText(text));
}

std::u16string Form1::GetInputText() { return ReadText(*Txt1); }

void Form1::SetInputText(const std::u16string& text) {
  // Every request writes the trimmed input back. Rewriting the same text
  // would move the cursor to the top and drop the undo history.
  if (ReadText(*Txt1) == text) return;
  WriteText(*Txt1, text);
}

void Form1::PutDroppedText(const std::u16string& text) {
  // setPlainText would clear the undo history, and with it what was typed.
  QTextCursor cursor(Txt1->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(AreaText(text));
  cursor.endEditBlock();
  // The list is read from its top, as after setPlainText.
  cursor.movePosition(QTextCursor::Start);
  Txt1->setTextCursor(cursor);
}

int16_t Form1::GetOrderKindIndex() {
  return static_cast<int16_t>(ComOrderKind->currentIndex());
}

std::u16string Form1::GetSeparatorText() {
  return ComSepChar->currentText().toStdU16String();
}

void Form1::SetOutputText(const std::u16string& text) {
  WriteText(*Txt2, text);
}

void Form1::ShowInfoMessage(const std::u16string& prompt,
                            const std::u16string& title) {
  show_message_(
      this, {Message::Icon::kInformation, ToQString(title), ToQString(prompt)});
}

}  // namespace lorvane
