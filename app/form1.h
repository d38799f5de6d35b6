// Form1, the program's one window: the input area, the two lists, the button,
// the output area and the notice of unlisted characters under it, laid out in
// pixels at 96 dots per inch (app/form_layout.h). It binds the six window
// operations to its controls and routes the button and the separator list to
// the ordering logic, which it owns with the table.
#ifndef LORVANE_APP_FORM1_H_
#define LORVANE_APP_FORM1_H_

#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string>

#include "app/message_box.h"
#include "app/name_sorter.h"
#include "app/window_ops.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lorvane {

class Form1 : public QWidget, public WindowOps {
  Q_OBJECT

 public:
  // Builds the window with its controls at its natural size, fixed; nothing
  // is selected and no table is loaded yet. `app_path` is the program
  // directory, ending in a separator.
  explicit Form1(const QString& app_path, QWidget* parent = nullptr);

  // Runs the load sequence once, before the window is first shown. Throws
  // the table's failures (file, record, problem); the window must then not
  // be shown.
  void Load() { Form_Load(); }

  // Shows the window centred on its screen, fitted to it (FitInto).
  void ShowCentred();

  // Sizes the window for a screen area of `available`, the window frame
  // taking `frame`: at its natural size and fixed when it fits, as it always
  // was; else resizable up to the natural size, at the size that fits, with
  // the controls laid out for it (app/form_layout.h).
  void FitInto(const QRect& available, const QMargins& frame);

  // Replaces the way message boxes are shown (tests record them).
  void SetMessageHook(MessageHook hook) { show_message_ = std::move(hook); }

  const NameSorter& sorter() const { return sorter_; }
  const NameIndex& name_index() const { return name_index_; }

  // Enter or Return on the focused button presses it, as Space does; the
  // button is still not the window's default button.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Window operations. Text crosses here: CR LF outside, Qt's own line breaks
  // inside the text areas.
  std::u16string GetInputText() override;
  // Leaves the input area alone, cursor, scroll position and undo history
  // included, when it already holds `text`.
  void SetInputText(const std::u16string& text) override;
  // Replaces the input area's text with a dropped file's as one edit, which
  // one undo takes back and one redo brings again.
  void PutDroppedText(const std::u16string& text);
  int16_t GetOrderKindIndex() override;
  std::u16string GetSeparatorText() override;
  void SetOutputText(const std::u16string& text) override;
  void ShowInfoMessage(const std::u16string& prompt,
                       const std::u16string& title) override;

  // The banner for a screen of `device_pixel_ratio` device pixels per
  // pixel: drawn at twice the size from a ratio of 2, 974 x 135 pixels
  // either way.
  static QPixmap BannerPicture(qreal device_pixel_ratio);
  // The program's icon, each size also drawn at twice the size.
  static QIcon ProgramIcon();

  // The whole text of a text area with CR LF line breaks, every other
  // character as it was typed or set.
  static std::u16string ReadText(const QPlainTextEdit& area);
  // Replaces the whole text of a text area; CR LF becomes a line break.
  static void WriteText(QPlainTextEdit& area, const std::u16string& text);

 protected:
  // Lays the controls out for the new size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void PlaceControls(QSize client);
  // The load sequence: first items of both lists, then the table. Throws the
  // table's failures.
  void Form_Load();
  // Reads Data/NameIndex1.txt of the program directory into the table.
  void LoadNameIndex();
  // The button: a sort request. A failure is shown and the program runs on.
  void cmdOrder_Click();
  // After a request that did not fail: the notice for its list, or none.
  // A request answered with a prompt keeps the list, so the notice too.
  void UpdateUnlistedNotice();
  // Fits the notice's line to its label's width.
  void ShowUnlistedLine();
  // A new selection in the separator list: the last result again.
  void ComSepChar_Click();

  const QString app_path_;
  NameIndex name_index_;  // before sorter_, which reads it
  NameSorter sorter_;
  MessageHook show_message_ = ShowModalMessage;

  QLabel* Image1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QPlainTextEdit* Txt1 = nullptr;
  QComboBox* ComOrderKind = nullptr;
  QPushButton* cmdOrder = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPlainTextEdit* Txt2 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* ComSepChar = nullptr;
  QLabel* LabelUnlisted = nullptr;
  // The notice's line before it is fitted to the label, cut short already.
  QString unlisted_line_;
};

}  // namespace lorvane

#endif  // LORVANE_APP_FORM1_H_
