// The real window under Qt Test: start-up in a folder of its own with a small
// character table (丁 3, 王 5, 李 12), the controls as laid out, requests
// driven by clicks, files dropped, and every message box recorded through
// the hook.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/startup.h"
#include "app/text_file_drop.h"

using lorvane::Form1;
using lorvane::Message;

// Lets std::u16string serve as a QTest data column, as the CR LF text rows in
// textCrossesWithCrLf_data and dropTextFile_data need.
Q_DECLARE_METATYPE(std::u16string)

class tst_Form1 : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QTest calls init before each test function, once per data row, and cleanup after it, so every
  // test starts on a fresh window and an empty message list.
  void init();
  void cleanup();

  void startUpState();
  void controlGeometry_data();
  void controlGeometry();
  void fitsASmallScreen();
  void tabOrderWalksTheControls();
  void textCrossesWithCrLf_data();
  void textCrossesWithCrLf();
  void enterInTextAreaIsNewLineNotSort();
  void sortByClick_data();
  void sortByClick();
  void pasteAndSortRareNames();
  void sortAnsweredWithMessage_data();
  void sortAnsweredWithMessage();
  void separatorChangeRendersAtOnce();
  void separatorChangeBeforeSortChangesNothing();
  void orderKindWaitsForNextSort();
  void sortPastLimitKeepsProgramAndResult();
  void missingTableStopsStartUp_data();
  void missingTableStopsStartUp();
  void unloadableTableStopsStartUp_data();
  void unloadableTableStopsStartUp();
  void appPathEndsInOneSeparator_data();
  void appPathEndsInOneSeparator();
  void inputAreaKeepsPlaceWhenTrimChangesNothing_data();
  void inputAreaKeepsPlaceWhenTrimChangesNothing();
  void keysOnFocusedButton_data();
  void keysOnFocusedButton();
  void bannerForScreenDensity_data();
  void bannerForScreenDensity();
  void iconsAtTwiceTheSize();
  void dropTextFile_data();
  void dropTextFile();
  void dropUnusableFileNamesIt_data();
  void dropUnusableFileNamesIt();
  void dropIsOneUndoableEdit_data();
  void dropIsOneUndoableEdit();
  void dropTooLargeForAListIsRefused_data();
  void dropTooLargeForAListIsRefused();
  void unlistedCharactersNoticed_data();
  void unlistedCharactersNoticed();
  void unlistedNoticeFollowsTheResult();
  void unlistedNoticeFitsItsLine();

 private:
  // Drags the local files `paths` onto the input area and drops them there;
  // false when the area refused the drag.
  bool DropOnInput(const QStringList& paths);
  // Writes `bytes` to the file `name` in the test folder; a null array makes
  // a sparse file of `size` bytes instead, which takes no room on disk.
  QString WriteFile(const QString& name, const QByteArray& bytes,
                    qint64 size = 0);
  // Checks the notice of unlisted characters: hidden when `line` is empty,
  // else the line as far as the label shows it, the rest cut off with "…",
  // and `details` as its tooltip.
  void CheckNotice(const QString& line, const QString& details);
  // A program folder with Data/ holding `table` (bytes) when given.
  QString MakeAppPath(QTemporaryDir& dir);
  // Opens the window through the start-up path with a hook that records each message in messages_
  // instead of showing a box; the tests expect null when start-up fails.
  std::unique_ptr<Form1> Open(const QString& app_path);
  // Looks up a control by object name; a missing one stops the whole run with qFatal rather than
  // letting the test dereference null.
  template <typename T>
  T* Find(const char* name) {
    T* child = form_->findChild<T*>(name);
    if (!child) qFatal("no control %s", name);
    return child;
  }
  // setPlainText replaces the whole input, and then a left click presses the button, so the sort
  // runs as a user's click would start it.
  void TypeAndSort(const QString& input);
  // toPlainText gives line breaks as LF, so expected outputs here end each name with a plain
  // newline, while GetInputText and ReadText give CR LF.
  QString Output() { return Find<QPlainTextEdit>("Txt2")->toPlainText(); }

  // One folder for the whole test object: init rewrites its table for each test, and files written
  // by earlier tests stay in it.
  QTemporaryDir dir_;
  // Opened in init and destroyed in cleanup, so no window outlives its test.
  std::unique_ptr<Form1> form_;
  // Every message handed to the hook, cleared in init and again before each failing start-up.
  std::vector<Message> messages_;
};

// The program path of `dir`, ending in one separator as appPathEndsInOneSeparator checks; the
// window looks for Data/NameIndex1.txt below it.
QString tst_Form1::MakeAppPath(QTemporaryDir& dir) {
  return lorvane::AppPathOf(dir.path());
}

std::unique_ptr<Form1> tst_Form1::Open(const QString& app_path) {
  return lorvane::OpenMainWindow(app_path,
                                 [this](QWidget*, const Message& message) {
                                   messages_.push_back(message);
                                 });
}

void tst_Form1::init() {
  messages_.clear();
  QVERIFY(dir_.isValid());
  QVERIFY(QDir(dir_.path()).mkpath("Data"));
  // QFile::copy refuses to overwrite an existing file, so the copy left by the previous test is
  // removed first.
  QFile::remove(dir_.filePath("Data/NameIndex1.txt"));
  QVERIFY(
      QFile::copy(LORVANE_TEST_TABLE, dir_.filePath("Data/NameIndex1.txt")));
  form_ = Open(MakeAppPath(dir_));
  QVERIFY(form_);
  // A start-up that succeeds shows no message.
  QVERIFY(messages_.empty());
}

void tst_Form1::cleanup() { form_.reset(); }

void tst_Form1::TypeAndSort(const QString& input) {
  Find<QPlainTextEdit>("Txt1")->setPlainText(input);
  QTest::mouseClick(Find<QPushButton>("cmdOrder"), Qt::LeftButton);
}

void tst_Form1::startUpState() {
  auto* order_kind = Find<QComboBox>("ComOrderKind");
  auto* separator = Find<QComboBox>("ComSepChar");
  QStringList kinds, separators;
  for (int i = 0; i < order_kind->count(); ++i)
    kinds << order_kind->itemText(i);
  for (int i = 0; i < separator->count(); ++i)
    separators << separator->itemText(i);
  // Item order matters: later tests pick the ordering by index 0 or 1 and the separator by index 0
  // to 4.
  QCOMPARE(kinds, QStringList({"姓氏笔画排序", "姓名笔画排序"}));
  QCOMPARE(separators, QStringList({"换行符", "制表符", "空格", "，", "、"}));
  QCOMPARE(order_kind->currentIndex(), 0);
  QCOMPARE(separator->currentIndex(), 0);
  QVERIFY(!order_kind->isEditable());
  QVERIFY(!separator->isEditable());

  QCOMPARE(Find<QPlainTextEdit>("Txt1")->toPlainText(), QString());
  QCOMPARE(Output(), QString());
  // No sort has run yet, so the sorter holds no list.
  QVERIFY(!form_->sorter().People().has_value());
  QCOMPARE(form_->name_index().last_index(), 4);

  QCOMPARE(form_->windowTitle(), QString("Lorvane"));
  QCOMPARE(Find<QGroupBox>("Frame1")->title(), QString("排序前"));
  QCOMPARE(Find<QGroupBox>("Frame2")->title(), QString("排序后"));
  QCOMPARE(Find<QPushButton>("cmdOrder")->text(), QString("开始排序"));
  QCOMPARE(Find<QLabel>("Label1")->text(), QString("分隔符"));
  // Neither default nor auto-default, which keysOnFocusedButton checks again after key presses on
  // the button.
  QVERIFY(!Find<QPushButton>("cmdOrder")->isDefault());
  QVERIFY(!Find<QPushButton>("cmdOrder")->autoDefault());

  // The load sequence is over before the window shows; the focus waits in
  // the input area.
  QVERIFY(!form_->isVisible());
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  QCOMPARE(form_->focusWidget(), Find<QPlainTextEdit>("Txt1"));
  // Equal minimum and maximum sizes fix the window at 827 by 599.
  QCOMPARE(form_->size(), QSize(827, 599));
  QCOMPARE(form_->minimumSize(), QSize(827, 599));
  QCOMPARE(form_->maximumSize(), QSize(827, 599));
}

void tst_Form1::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  // Geometries are relative to each control's parent: the text areas and lists sit inside their
  // frame, so Txt1 at 17, 29 lies inside Frame1 at 12, 145, and the banner's 974 pixels run past
  // the 827-pixel window.
  QTest::newRow("banner, wider than the window")
      << "Image1" << QRect(0, 0, 974, 135);
  QTest::newRow("left frame") << "Frame1" << QRect(12, 145, 393, 444);
  QTest::newRow("input area") << "Txt1" << QRect(17, 29, 358, 364);
  QTest::newRow("ordering list") << "ComOrderKind" << QRect(17, 408, 137, 20);
  QTest::newRow("button") << "cmdOrder" << QRect(237, 403, 136, 31);
  QTest::newRow("right frame") << "Frame2" << QRect(422, 145, 393, 444);
  QTest::newRow("output area") << "Txt2" << QRect(20, 29, 358, 364);
  QTest::newRow("separator list") << "ComSepChar" << QRect(63, 408, 75, 20);
  QTest::newRow("notice of unlisted characters")
      << "LabelUnlisted" << QRect(146, 408, 232, 20);
}

void tst_Form1::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QWidget* control = form_->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  // Besides the label's geometry, its pixmap must have the banner's full size.
  if (name == "Image1") {
    const QPixmap banner = static_cast<QLabel*>(control)->pixmap();
    QCOMPARE(banner.size(), QSize(974, 135));
  }
  // Both text areas keep long lines unwrapped, with both scroll bars always shown.
  if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
    QCOMPARE(area->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }
}

// On a 1080p screen at 200 % (960 x 540 pixels of room) the window becomes
// smaller and resizable, with every control inside it, and goes on working;
// with room enough it is fixed at its natural size again.
void tst_Form1::fitsASmallScreen() {
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  const QRect small(0, 0, 960, 540);
  // The margins stand for the window frame, 30 pixels at the top and 1 elsewhere, which FitInto
  // must keep inside the area too.
  const QMargins frame(1, 30, 1, 1);
  form_->FitInto(small, frame);
  QVERIFY(small.contains(form_->geometry().marginsAdded(frame)));
  QVERIFY(form_->minimumSize() != form_->maximumSize());
  // At the fitted size and again at 700 by 300, each control's rectangle, mapped to window
  // coordinates, must lie inside the window.
  for (const QSize size : {form_->size(), QSize(700, 300)}) {
    form_->resize(size);
    QCOMPARE(form_->size(), size);
    for (const char* name : {"Txt1", "ComOrderKind", "cmdOrder", "Txt2",
                             "Label1", "ComSepChar", "LabelUnlisted"}) {
      auto* control = Find<QWidget>(name);
      const QRect in_window(control->mapTo(form_.get(), QPoint(0, 0)),
                            control->size());
      QVERIFY2(form_->rect().contains(in_window), name);
    }
  }
  TypeAndSort("王\n丁");
  QCOMPARE(Output(), QString("丁\n王\n"));

  form_->FitInto(QRect(0, 0, 1920, 1040), frame);
  QCOMPARE(form_->size(), QSize(827, 599));
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  // The controls return to their natural positions too, not only the window to its size.
  QCOMPARE(Find<QWidget>("Txt1")->geometry(), QRect(17, 29, 358, 364));
  QCOMPARE(Find<QWidget>("cmdOrder")->geometry(), QRect(237, 403, 136, 31));
}

void tst_Form1::tabOrderWalksTheControls() {
  QStringList walk;
  QWidget* widget = Find<QPlainTextEdit>("Txt1");
  // Steps as Tab would, skipping widgets without TabFocus; the sixth name is Txt1 again, so the
  // chain is a cycle of five controls.
  for (int step = 0; step < 6; ++step) {
    walk << widget->objectName();
    do {
      widget = widget->nextInFocusChain();
    } while (!(widget->focusPolicy() & Qt::TabFocus));
  }
  QCOMPARE(walk, QStringList({"Txt1", "cmdOrder", "Txt2", "ComSepChar",
                              "ComOrderKind", "Txt1"}));
}

// Each row pairs the CR LF text the core uses with the LF text the area shows; the area's block
// count is one more than the LF count, so two blank lines give three blocks.
void tst_Form1::textCrossesWithCrLf_data() {
  QTest::addColumn<std::u16string>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("empty") << std::u16string() << QString();
  QTest::newRow("lines") << std::u16string(u"张三\r\n李四")
                         << QString("张三\n李四");
  QTest::newRow("line break at both ends")
      << std::u16string(u"\r\n张三\r\n") << QString("\n张三\n");
  QTest::newRow("no-break space and tab stay")
      << std::u16string(u"张\u00A0三\t李四") << QString("张\u00A0三\t李四");
  QTest::newRow("blank lines")
      << std::u16string(u"\r\n\r\n") << QString("\n\n");
}

void tst_Form1::textCrossesWithCrLf() {
  QFETCH(std::u16string, text);
  QFETCH(QString, shown);
  form_->SetInputText(text);
  QCOMPARE(form_->GetInputText(), text);
  QCOMPARE(Find<QPlainTextEdit>("Txt1")->document()->blockCount(),
           static_cast<int>(shown.count('\n')) + 1);
  form_->SetOutputText(text);
  // The output area round-trips the same way through SetOutputText and ReadText.
  QCOMPARE(Form1::ReadText(*Find<QPlainTextEdit>("Txt2")), text);
}

// Return in the input area adds a line break that GetInputText gives back as CR LF, and neither
// sorts nor shows a message.
void tst_Form1::enterInTextAreaIsNewLineNotSort() {
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  auto* input = Find<QPlainTextEdit>("Txt1");
  input->setPlainText("丁");
  input->moveCursor(QTextCursor::End);
  QTest::keyClick(input, Qt::Key_Return);
  QTest::keyClicks(input, "x");
  QCOMPARE(form_->GetInputText(), std::u16string(u"丁\r\nx"));
  QCOMPARE(Output(), QString());
  QVERIFY(messages_.empty());
}

void tst_Form1::sortByClick_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("output");
  // 王李 and 王丁丁 share a surname: the shorter name comes first by surname,
  // the smaller second character first by whole name.
  QTest::newRow("by surname") << 0 << "  王丁丁\n王李\n丁  "
                              << "丁\n王李\n王丁丁\n";
  QTest::newRow("by whole name") << 1 << "王丁丁\n王李\n丁"
                                 << "丁\n王丁丁\n王李\n";
  // 李 12 comes after 王 5, and the output line keeps the remark as typed.
  QTest::newRow("remark stays on its line") << 0 << "李 (主任)\n王"
                                            << "王\n李 (主任)\n";
}

void tst_Form1::sortByClick() {
  QFETCH(int, kind);
  QFETCH(QString, input);
  QFETCH(QString, output);
  Find<QComboBox>("ComOrderKind")->setCurrentIndex(kind);
  TypeAndSort(input);
  QCOMPARE(Output(), output);
  // After the sort the input area holds the trimmed input: the first row loses its spaces at the
  // ends.
  QCOMPARE(Find<QPlainTextEdit>("Txt1")->toPlainText(), input.trimmed());
  QVERIFY(messages_.empty());
}

// Names with characters beyond code page 936, pasted as they come from a web
// page: Ext A, Ext B and beyond, a name dot and a no-break space. None of the
// rare characters is in the test table (丁 3, 王 5, 李 12), so they sort
// after the values below 10 and before 12, by code.
void tst_Form1::pasteAndSortRareNames() {
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  // The clipboard holds LF text, and the paste lands in the area as a user's Ctrl+V would.
  QGuiApplication::clipboard()->setText(QString::fromUtf8(
      "刘䶮\n赵孟𫖯\n王𬱖\n李𠀀明\n买买提・艾力\n王\u00A0"
      "伟"));
  auto* input = Find<QPlainTextEdit>("Txt1");
  input->setFocus();
  QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
  // GetInputText gives the pasted LF breaks back as CR LF, with the characters beyond the BMP
  // still there as surrogate pairs.
  QCOMPARE(form_->GetInputText(),
           std::u16string(u"刘䶮\r\n赵孟𫖯\r\n王𬱖\r\n"
                          u"李𠀀明\r\n买买提・艾力\r\n"
                          u"王\u00A0伟"));
  Find<QComboBox>("ComOrderKind")->setCurrentIndex(1);
  QTest::mouseClick(Find<QPushButton>("cmdOrder"), Qt::LeftButton);
  // By whole name the 王 names come first and the 李 name last; the name dot comes out as a
  // different character from the one pasted.
  QCOMPARE(Output(),
           QString::fromUtf8("王 伟\n王𬱖\n买买提·艾力\n刘䶮\n"
                             "赵孟𫖯\n李𠀀明\n"));
  QVERIFY(messages_.empty());
}

void tst_Form1::sortAnsweredWithMessage_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("prompt");
  QTest::newRow("empty") << ""
                         << "请先输入要排序的人名！";
  QTest::newRow("only spaces") << "   "
                               << "请先输入要排序的人名！";
  QTest::newRow("no Chinese name") << "Tom"
                                   << "请先输入要排序的人名（必须中文姓名）！";
}

void tst_Form1::sortAnsweredWithMessage() {
  QFETCH(QString, input);
  QFETCH(QString, prompt);
  // A first sort gives a result, so the test can show that the prompt leaves it in place.
  TypeAndSort("李\n丁");
  TypeAndSort(input);
  // Exactly one message: the first sort shows none.
  QCOMPARE(messages_.size(), size_t{1});
  QCOMPARE(messages_[0].icon, Message::Icon::kInformation);
  QCOMPARE(messages_[0].title, QString("操作提示"));
  QCOMPARE(messages_[0].text, prompt);
  QCOMPARE(Output(), QString("丁\n李\n"));  // the last result stays
}

void tst_Form1::separatorChangeRendersAtOnce() {
  TypeAndSort("李 (主任)\n丁");
  auto* separator = Find<QComboBox>("ComSepChar");
  // Index 3 is the full-width comma and 4 the enumeration comma, per the list in startUpState;
  // each name, the last one too, is followed by the separator, and the remark is left out with any
  // separator but the line break.
  separator->setCurrentIndex(3);
  QCOMPARE(Output(), QString("丁，李，"));
  separator->setCurrentIndex(4);
  QCOMPARE(Output(), QString("丁、李、"));
  separator->setCurrentIndex(1);
  QCOMPARE(Output(), QString("丁\t李\t"));
  separator->setCurrentIndex(0);
  // Back on the line break the remark returns, so the other renderings did not lose it from the
  // result.
  QCOMPARE(Output(), QString("丁\n李 (主任)\n"));
  QVERIFY(messages_.empty());
}

void tst_Form1::separatorChangeBeforeSortChangesNothing() {
  auto* output = Find<QPlainTextEdit>("Txt2");
  // Text typed into the output area by hand stands for a result that no sort has made.
  output->setPlainText("typed by hand");
  // With no sorted list the separator change has nothing to render and leaves the area as it was.
  Find<QComboBox>("ComSepChar")->setCurrentIndex(2);
  QCOMPARE(output->toPlainText(), QString("typed by hand"));
  QVERIFY(messages_.empty());
  QVERIFY(!form_->sorter().People().has_value());
}

void tst_Form1::orderKindWaitsForNextSort() {
  // By surname the shorter name 王李 comes first.
  TypeAndSort("王丁丁\n王李");
  QCOMPARE(Output(), QString("王李\n王丁丁\n"));
  Find<QComboBox>("ComOrderKind")->setCurrentIndex(1);
  // Choosing whole-name order alone leaves the output as it was; only the next click sorts again.
  QCOMPARE(Output(), QString("王李\n王丁丁\n"));
  QTest::mouseClick(Find<QPushButton>("cmdOrder"), Qt::LeftButton);
  QCOMPARE(Output(), QString("王丁丁\n王李\n"));
}

void tst_Form1::sortPastLimitKeepsProgramAndResult() {
  TypeAndSort("李\n丁");
  QStringList many;
  // 32768 lines joined by LF, one over the limit of one list.
  for (int i = 0; i < 32768; ++i) many << "王";
  const QString too_many = many.join('\n');
  TypeAndSort(too_many);

  QCOMPARE(messages_.size(), size_t{1});
  QCOMPARE(messages_[0].icon, Message::Icon::kCritical);
  QCOMPARE(messages_[0].title, QString("Lorvane"));
  // The critical message gives the count found and the limit, and says the input and the previous
  // result are kept.
  QCOMPARE(messages_[0].text,
           QString("无法完成这次排序。\n输入了 32768 个人名，一次最多只能排序 "
                   "32767 个。请把名单分几次排序。\n\n"
                   "输入的人名和上一次的排序结果都保持不变。"));
  QCOMPARE(Output(), QString("丁\n李\n"));
  QCOMPARE(form_->sorter().People()->size(), size_t{2});
  // The over-long input stays in the area for the user to split.
  QCOMPARE(Find<QPlainTextEdit>("Txt1")->toPlainText(), too_many);

  // The window goes on working.
  many.removeLast();
  // With one name fewer, 32767, the sort succeeds and no second message appears.
  TypeAndSort(many.join('\n'));
  QCOMPARE(form_->sorter().People()->size(), size_t{32767});
  QCOMPARE(messages_.size(), size_t{1});
}

void tst_Form1::missingTableStopsStartUp_data() {
  // `make` is a path created under the temporary folder with mkpath, so every row makes folders
  // only: the last row turns the table's own path into a folder.
  QTest::addColumn<QString>("make");
  QTest::addColumn<QString>("after");  // what follows the path
  QTest::newRow("no Data folder") << ""
                                  << "";
  QTest::newRow("Data folder without the table") << "Data"
                                                 << "";
  QTest::newRow("the table is a directory") << "Data/NameIndex1.txt"
                                            << "\n那里是一个文件夹，不是文件。";
}

void tst_Form1::missingTableStopsStartUp() {
  QFETCH(QString, make);
  QFETCH(QString, after);
  // A fresh folder per row, without the table that init copies into dir_.
  QTemporaryDir dir;
  if (!make.isEmpty()) QVERIFY(QDir(dir.path()).mkpath(make));
  messages_.clear();
  // Open returns null when the table cannot be found, after one message.
  QVERIFY(!Open(MakeAppPath(dir)));
  QCOMPARE(messages_.size(), size_t{1});
  QCOMPARE(messages_[0].icon, Message::Icon::kNone);
  QCOMPARE(messages_[0].title, QString("Lorvane"));
  // The old words first, then where the table was looked for.
  QCOMPARE(messages_[0].text,
           "找不到排序数据库文件，无法正常运行！\n\n查找的位置：" + dir.path() +
               "/Data/NameIndex1.txt" + after);
}

void tst_Form1::unloadableTableStopsStartUp_data() {
  // Rows holding a zero byte give the length explicitly, since a QByteArray built from a plain C
  // string stops at the first zero; `named` lists parts the message must contain, so no row spells
  // out the folder path.
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("named");
  // 王 is CD F5 in code page 936.
  QTest::newRow("value not a number")
      << QByteArray("\xb6\xa1\t3\r\n\xcd\xf5\tabc\r\n")
      << QStringList({"NameIndex1.txt”：", "第 2 条记录的数值“abc”不是数字。"});
  QTest::newRow("value past 16 bits")
      << QByteArray("\xcd\xf5\t40000\r\n")
      << QStringList(
             {"NameIndex1.txt”：",
              "第 1 条记录的数值“40000”超出了 -32768 到 32767 的范围。"});
  QTest::newRow("empty file")
      << QByteArray()
      << QStringList({"NameIndex1.txt”：", "文件是空的（0 字节）。"});
  // A table saved as UTF-16: the NUL bytes of the value are shown escaped
  // and the message goes on to its end.
  QTest::newRow("UTF-16 value")
      << QByteArray("\xcd\xf5\t3\x00\r\n", 7)
      << QStringList({"第 1 条记录的数值“3\\x00”不是数字。"});
  QTest::newRow("undecodable bytes in a record")
      << QByteArray("\xcd\xf5\t5\r\n\xcd\xf5\t\x81\r\n")
      << QStringList({"第 2 条记录含有既不是代码页 936（GBK）也不是 GB18030 "
                      "四字节编码的字节。"});
  // Records must end in CR LF, so with LF alone not one line forms a record, and the message also
  // states the expected layout.
  QTest::newRow("LF line ends")
      << QByteArray("\xb6\xa1\t3\n\xcd\xf5\t5\n")
      << QStringList(
             {"没有一条记录是“一个字符、制表符、数值”",
              "每行一条记录：一个字符、一个制表符、它的数值，行尾为 CR LF。"});
}

void tst_Form1::unloadableTableStopsStartUp() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, named);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath("Data"));
  QFile table(dir.filePath("Data/NameIndex1.txt"));
  QVERIFY(table.open(QIODevice::WriteOnly));
  table.write(bytes);
  table.close();
  messages_.clear();
  QVERIFY(!Open(MakeAppPath(dir)));
  QCOMPARE(messages_.size(), size_t{1});
  // A table that exists but cannot be loaded gives a critical message, where a missing table gave
  // one with no icon.
  QCOMPARE(messages_[0].icon, Message::Icon::kCritical);
  QCOMPARE(messages_[0].title, QString("Lorvane"));
  for (const QString& part : named) {
    QVERIFY2(messages_[0].text.contains(part), qPrintable(messages_[0].text));
  }
}

void tst_Form1::appPathEndsInOneSeparator_data() {
  QTest::addColumn<QString>("directory");
  QTest::addColumn<QString>("app_path");
  // AppPathOf adds a separator to an ordinary directory but leaves root, already ending in one, as
  // it is; DataFilePathOf appends Data/NameIndex1.txt.
  QTest::newRow("ordinary directory") << "/opt/lorvane"
                                      << "/opt/lorvane/";
  QTest::newRow("root") << "/"
                        << "/";
}

void tst_Form1::appPathEndsInOneSeparator() {
  QFETCH(QString, directory);
  QFETCH(QString, app_path);
  QCOMPARE(lorvane::AppPathOf(directory), app_path);
  QCOMPARE(lorvane::DataFilePathOf(app_path), app_path + "Data/NameIndex1.txt");
}

void tst_Form1::inputAreaKeepsPlaceWhenTrimChangesNothing_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<int>("messages");
  QStringList names, many;
  // 200 alternating lines give the area enough height to scroll, as the test asserts.
  for (int i = 0; i < 200; ++i) names << (i % 2 ? "王李" : "丁王");
  for (int i = 0; i < 32768; ++i) many << "王";
  QTest::newRow("names sorted") << names.join('\n') << 0;
  // QString::trimmed drops the last LF, leaving 200 lines of Tom.
  QTest::newRow("no Chinese name: a message")
      << QString("Tom\n").repeated(200).trimmed() << 1;
  // 32768 names, one over the limit, so the sort fails.
  QTest::newRow("too many names: a failure") << many.join('\n') << 1;
}

void tst_Form1::inputAreaKeepsPlaceWhenTrimChangesNothing() {
  QFETCH(QString, input);
  QFETCH(int, messages);
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  auto* area = Find<QPlainTextEdit>("Txt1");
  area->setPlainText(input);
  area->setFocus();
  // The user types in the middle, then scrolls elsewhere.
  QTextCursor cursor = area->textCursor();
  cursor.setPosition(static_cast<int>(input.size() / 2));
  area->setTextCursor(cursor);
  QTest::keyClicks(area, "x");
  const QString typed = area->toPlainText();
  const int position = area->textCursor().position();
  QScrollBar* scroll = area->verticalScrollBar();
  QVERIFY(scroll->maximum() > 20);
  scroll->setValue(scroll->maximum() / 3);
  const int scrolled = scroll->value();

  QTest::mouseClick(Find<QPushButton>("cmdOrder"), Qt::LeftButton);
  QCOMPARE(messages_.size(), size_t(messages));
  // Text, cursor, scroll position and undo history are all expected as the user left them, so the
  // click must not rewrite the area; the single undo below takes back only the typed x.
  QCOMPARE(area->toPlainText(), typed);
  QCOMPARE(area->textCursor().position(), position);
  QCOMPARE(scroll->value(), scrolled);
  QVERIFY(area->document()->isUndoAvailable());
  area->undo();
  QCOMPARE(area->toPlainText(), input);
}

void tst_Form1::keysOnFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("output");
  // Return, keypad Enter and Space press the focused button; Escape and Ctrl+Return must neither
  // sort nor close the window.
  QTest::newRow("Return presses it")
      << int(Qt::Key_Return) << int(Qt::NoModifier) << "丁\n王\n";
  QTest::newRow("keypad Enter presses it")
      << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "丁\n王\n";
  QTest::newRow("Space presses it")
      << int(Qt::Key_Space) << int(Qt::NoModifier) << "丁\n王\n";
  QTest::newRow("Escape does nothing")
      << int(Qt::Key_Escape) << int(Qt::NoModifier) << "";
  QTest::newRow("Ctrl+Return does nothing")
      << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
}

void tst_Form1::keysOnFocusedButton() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, output);
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  Find<QPlainTextEdit>("Txt1")->setPlainText("王\n丁");
  auto* button = Find<QPushButton>("cmdOrder");
  button->setFocus();
  QVERIFY(button->hasFocus());
  QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Output(), output);
  QVERIFY(form_->isVisible());
  QVERIFY(messages_.empty());
  QVERIFY(!button->isDefault());
  QVERIFY(!button->autoDefault());
}

void tst_Form1::bannerForScreenDensity_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<qreal>("drawn");
  // Ratios below 2 get the banner drawn at 1x and ratios of 2 or more at 2x, 3 included; the size
  // in device-independent pixels stays 974 by 135.
  QTest::newRow("ordinary screen") << qreal(1) << qreal(1);
  QTest::newRow("one and a half") << qreal(1.5) << qreal(1);
  QTest::newRow("twice") << qreal(2) << qreal(2);
  QTest::newRow("three times") << qreal(3) << qreal(2);
}

void tst_Form1::bannerForScreenDensity() {
  QFETCH(qreal, ratio);
  QFETCH(qreal, drawn);
  const QPixmap banner = Form1::BannerPicture(ratio);
  QCOMPARE(banner.devicePixelRatio(), drawn);
  // The pixel size is the logical size times the drawn ratio, 1948 by 270 at 2.
  QCOMPARE(banner.size(), QSize(974, 135) * drawn);
  QCOMPARE(banner.deviceIndependentSize(), QSizeF(974, 135));
}

void tst_Form1::iconsAtTwiceTheSize() {
  // QIcon takes icon_N@2x.png beside icon_N.png when the screen wants it.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    QCOMPARE(QPixmap(QString(":/lorvane/icon_%1.png").arg(size)).size(),
             QSize(size, size));
    QCOMPARE(QPixmap(QString(":/lorvane/icon_%1@2x.png").arg(size)).size(),
             QSize(2 * size, 2 * size));
  }
}

bool tst_Form1::DropOnInput(const QStringList& paths) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  mime.setUrls(urls);
  // Drag events go to the viewport, the widget inside the scroll area that receives them.
  QWidget* viewport = Find<QPlainTextEdit>("Txt1")->viewport();
  const QPoint at(20, 20);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  // The drop is sent only when the enter event was accepted, as a real drag would go on.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  return drop.isAccepted();
}

// `input` is the text the area must hold after the drop, with every line end as CR LF; `output` is
// what a later sort shows.
void tst_Form1::dropTextFile_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<std::u16string>("input");
  QTest::addColumn<QString>("output");
  // 王 CD F5, 丁 B6 A1, 李 C0 EE in GBK.
  QTest::newRow("GBK, as Notepad saves ANSI")
      << QByteArray("\xCD\xF5\r\n\xC0\xEE\r\n\xB6\xA1\r\n")
      << std::u16string(u"王\r\n李\r\n丁\r\n") << "丁\n王\n李\n";
  // The length 8 is given because the bytes hold zeros, where a plain C string would stop.
  QTest::newRow("UTF-16LE with its mark, as Excel saves Unicode text")
      << QByteArray("\xFF\xFE\x8B\x73\x0A\x00\x01\x4E", 8)
      << std::u16string(u"王\r\n丁") << "丁\n王\n";
  // 肖英 and 钱平 in GBK are also UTF-8: Фӡ and ǮƽN.
  QTest::newRow("GBK that happens to be valid UTF-8")
      << QByteArray("\xD0\xA4\xD3\xA2\r\n\xC7\xAE\xC6\xBD\r\n")
      << std::u16string(u"肖英\r\n钱平\r\n") << "肖英\n钱平\n";
  QTest::newRow("UTF-16LE without a mark")
      << QByteArray("\x8B\x73\x0F\x5C\x0E\x66\r\0\n\0\x01\x4E\x00\x4E", 14)
      << std::u16string(u"王小明\r\n丁一") << "丁一\n王小明\n";
  // 張 is not in the tests' table: it sorts first.
  QTest::newRow("Big5 from Taiwan")
      << QByteArray("\xB1\x69\xA4\x54\r\n\xA7\xF5\xA5\x7C\r\n")
      << std::u16string(u"張三\r\n李四\r\n") << "張三\n李四\n";
  // LF and lone CR line ends both become CR LF, and a UTF-8 mark is dropped.
  QTest::newRow("UTF-8 with LF line ends")
      << QByteArray("王 (甲)\n丁\n") << std::u16string(u"王 (甲)\r\n丁\r\n")
      << "丁\n王 (甲)\n";
  QTest::newRow("UTF-8 with its mark and a CR line end")
      << QByteArray("\xEF\xBB\xBF王\r丁") << std::u16string(u"王\r\n丁")
      << "丁\n王\n";
  // A line break after the last name would count as a line more when sorted.
  std::u16string most;
  for (int i = 0; i < 32766; ++i) most += u"王\r\n";
  // 32766 lines with LF plus a last 王 make 32767 names, which still sort.
  QTest::newRow("32,767 lines, the most names a list holds")
      << QByteArray("王\n").repeated(32766) + "王" << most + u"王"
      << QString("王\n").repeated(32767);
}

void tst_Form1::dropTextFile() {
  QFETCH(QByteArray, file);
  QFETCH(std::u16string, input);
  QFETCH(QString, output);
  QFile names(dir_.filePath("names.txt"));
  QVERIFY(names.open(QIODevice::WriteOnly));
  names.write(file);
  names.close();
  // Text already in the area is replaced by the dropped file, not added to.
  Find<QPlainTextEdit>("Txt1")->setPlainText("something typed before");

  QVERIFY(DropOnInput({names.fileName()}));
  QCOMPARE(form_->GetInputText(), input);
  QVERIFY(messages_.empty());
  QTest::mouseClick(Find<QPushButton>("cmdOrder"), Qt::LeftButton);
  QCOMPARE(Output(), output);
}

void tst_Form1::dropUnusableFileNamesIt_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("file");  // null: a folder of that name
  QTest::addColumn<QString>("message");
  // Byte positions in messages count from 1: the 0xFF at offset 2 is named the third byte.
  QTest::newRow("no encoding reads it")
      << "名单.txt" << QByteArray("\xCD\xF5\xFF")
      << "文件“名单.txt”不是可以识别的文本：它既不是 UTF-8 或 UTF-16，"
         "也不是 Big5 或 GB18030/GBK（第 3 个字节 0xFF "
         "无法识别）。";
  QTest::newRow("a UTF-16 mark before an odd byte")
      << "odd.txt" << QByteArray("\xFF\xFE\x8B")
      << "文件“odd.txt”开头的字节顺序标记表明它是 UTF-16LE 编码的文本，但文件"
         "的字节数是奇数，最后一个字节（第 3 个）凑不成一个 UTF-16 字符。";
  // 王, then the first half of a pair without its second: FF FE 8B 73 3D D8.
  QTest::newRow("UTF-16LE with a lone high surrogate")
      << "lone.txt" << QByteArray("\xFF\xFE\x8B\x73\x3D\xD8\x0A\x00", 8)
      << "文件“lone.txt”开头的字节顺序标记表明它是 UTF-16LE 编码的文本，但从第 "
         "5 "
         "个字节起是一个不成对的代理项 U+D83D：后面缺少与它配对的低位代理项。";
  // The surrogate's position counts the mark: two mark bytes and one whole unit put it at the
  // fifth byte.
  QTest::newRow("UTF-16BE with a lone low surrogate")
      << "low.txt" << QByteArray("\xFE\xFF\x73\x8B\xDC\x00", 6)
      << "文件“low.txt”开头的字节顺序标记表明它是 UTF-16BE 编码的文本，但从第 "
         "5 "
         "个字节起是一个不成对的代理项 U+DC00：前面缺少与它配对的高位代理项。";
  // The UTF-8 mark takes three bytes and 王 three more, so 0xFF is the seventh.
  QTest::newRow("a UTF-8 mark before a bad byte")
      << "bad.txt" << QByteArray("\xEF\xBB\xBF王\xFF")
      << "文件“bad.txt”开头的字节顺序标记表明它是 UTF-8 编码的文本，但第 7 "
         "个字节 0xFF 不是有效的 UTF-8。";
  QTest::newRow("a folder")
      << "folder" << QByteArray()
      << "无法读取文件“folder”：这是一个文件夹，不是文件。";
  // As large as a list may be: read, and then found not to be text.
  QTest::newRow("at the size limit, read")
      << "full.txt"
      << QByteArray("\xFF") + QByteArray(lorvane::kMaxDropBytes - 1, '\0')
      << "文件“full.txt”不是可以识别的文本：它既不是 UTF-8 或 UTF-16，"
         "也不是 Big5 或 GB18030/GBK（第 1 个字节 0xFF "
         "无法识别）。";
}

void tst_Form1::dropUnusableFileNamesIt() {
  QFETCH(QString, name);
  QFETCH(QByteArray, file);
  QFETCH(QString, message);
  const QString path = dir_.filePath(name);
  if (file.isNull()) {
    QVERIFY(QDir(dir_.path()).mkpath(name));
  } else {
    QFile bytes(path);
    QVERIFY(bytes.open(QIODevice::WriteOnly));
    bytes.write(file);
  }
  Find<QPlainTextEdit>("Txt1")->setPlainText("王");

  QVERIFY(DropOnInput({path}));
  QCOMPARE(messages_.size(), size_t{1});
  QCOMPARE(messages_[0].text, message);
  QCOMPARE(messages_[0].title, QString("操作提示"));
  // A refused drop leaves the area's text as it was.
  QCOMPARE(Find<QPlainTextEdit>("Txt1")->toPlainText(), QString("王"));
}

QString tst_Form1::WriteFile(const QString& name, const QByteArray& bytes,
                             qint64 size) {
  QFile file(dir_.filePath(name));
  if (!file.open(QIODevice::WriteOnly))
    qFatal("cannot write %s", qPrintable(name));
  // A null `bytes` resizes the empty file to `size`; otherwise all of `bytes` must be written;
  // either failure stops the run with qFatal.
  const bool written =
      bytes.isNull() ? file.resize(size) : file.write(bytes) == bytes.size();
  if (!written) qFatal("cannot write %s", qPrintable(name));
  return file.fileName();
}

void tst_Form1::dropIsOneUndoableEdit_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QByteArrayList>("files");  // dropped one after another
  QTest::newRow("typed names come back")
      << "王五\n李四" << QByteArrayList({"丁\r\n李\r\n"});
  QTest::newRow("an empty area comes back empty")
      << "" << QByteArrayList({"丁\n"});
  // An empty literal gives an empty but non-null QByteArray, so WriteFile writes a zero-byte file
  // instead of resizing.
  QTest::newRow("an empty file empties the area, and undo refills it")
      << "王" << QByteArrayList({""});
  QTest::newRow("two drops, two undos")
      << "王" << QByteArrayList({"丁\n", "李\n王\n"});
}

// Ctrl+Z after a drop brings back exactly what the area held, and redo the
// file again: setPlainText would have dropped the undo history.
void tst_Form1::dropIsOneUndoableEdit() {
  QFETCH(QString, typed);
  QFETCH(QByteArrayList, files);
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  auto* area = Find<QPlainTextEdit>("Txt1");
  area->setFocus();
  // Names entered by paste and keys go into the undo history, as a user's would.
  if (!typed.isEmpty()) {
    QGuiApplication::clipboard()->setText(typed);
    QTest::keySequence(area, QKeySequence::Paste);
    QTest::keyClicks(area, "x");
  }
  // `held` records what the area holds before the drops and after each, index i being the state
  // after i drops.
  QStringList held{area->toPlainText()};
  for (qsizetype i = 0; i < files.size(); ++i) {
    QVERIFY(DropOnInput({WriteFile(QString("drop%1.txt").arg(i), files[i])}));
    held << area->toPlainText();
    // The files are UTF-8 here; the area shows them with LF breaks, and the cursor lands at the
    // start.
    QCOMPARE(held.last(), QString::fromUtf8(files[i]).replace("\r\n", "\n"));
    QCOMPARE(area->textCursor().position(), 0);
  }
  QCOMPARE(held.first(), typed.isEmpty() ? QString() : typed + "x");
  // Undo walks back one drop at a time to each earlier state, then redo walks forward again.
  for (qsizetype i = files.size(); i > 0; --i) {
    QTest::keySequence(area, QKeySequence::Undo);
    QCOMPARE(area->toPlainText(), held[i - 1]);
  }
  for (qsizetype i = 1; i <= files.size(); ++i) {
    QTest::keySequence(area, QKeySequence::Redo);
    QCOMPARE(area->toPlainText(), held[i]);
  }
  QVERIFY(messages_.empty());
}

void tst_Form1::dropTooLargeForAListIsRefused_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QByteArrayList>("contents");  // null: sparse, of `sizes`
  QTest::addColumn<QList<qint64>>("sizes");
  QTest::addColumn<QString>("message");
  // Sizes in messages are MiB to one decimal: 200 << 20 bytes is 200.0 MB, and 9 << 19 plus 5 <<
  // 20 is 4.5 plus 5, shown as 9.5 MB with the larger file named.
  const QString limit =
      "超过了一份名单可能的大小（最多 32,767 个人名，约 8 MB）";
  const QByteArray sparse;
  QTest::newRow("200 MB, not read")
      << QStringList{"big.txt"} << QByteArrayList{sparse}
      << QList<qint64>{200 << 20}
      << "文件“big.txt”有 200.0 MB，" + limit + "。请检查是否选错了文件。";
  // One byte over kMaxDropBytes is refused before reading; its size rounds to 8.0 MB.
  QTest::newRow("a byte past the limit")
      << QStringList{"edge.txt"} << QByteArrayList{sparse}
      << QList<qint64>{lorvane::kMaxDropBytes + 1}
      << "文件“edge.txt”有 8.0 MB，" + limit + "。请检查是否选错了文件。";
  QTest::newRow("two files too large together")
      << QStringList{"a.txt", "b.txt"} << QByteArrayList{sparse, sparse}
      << QList<qint64>{9 << 19, 5 << 20}
      << "拖入的 2 个文件共有 9.5 MB，" + limit +
             "；其中最大的“b.txt”有 5.0 MB。请检查是否选错了文件。";
  const QString too_many =
      " 32,768 行，超过了一次最多能排序的 32,767 个人名。请把名单分几次排序。";
  // A final LF closes the last line rather than adding one, so 32768 lines with LF each count
  // 32768, as do 32767 CR LF lines and a last name without a break.
  QTest::newRow("32,768 lines")
      << QStringList{"lines.txt"}
      << QByteArrayList{QByteArray("王\n").repeated(32768)} << QList<qint64>{0}
      << "文件“lines.txt”有" + too_many;
  QTest::newRow("32,768 lines, the last without a line break")
      << QStringList{"last.txt"}
      << QByteArrayList{QByteArray("王\r\n").repeated(32767) + "王"}
      << QList<qint64>{0} << "文件“last.txt”有" + too_many;
  // Lines of several files add up: 16383 breaks and a last name make 16384, and 16384 LF lines
  // make 16384 more, 32768 together.
  QTest::newRow("two files of 32,768 lines together")
      << QStringList{"c.txt", "d.txt"}
      << QByteArrayList{QByteArray("王\n").repeated(16383) + "王",
                        QByteArray("丁\n").repeated(16384)}
      << QList<qint64>{0, 0} << "拖入的 2 个文件共有" + too_many;
}

void tst_Form1::dropTooLargeForAListIsRefused() {
  QFETCH(QStringList, names);
  QFETCH(QByteArrayList, contents);
  // `sizes` matter only for sparse rows; the zeros given with real contents are not used.
  QFETCH(QList<qint64>, sizes);
  QFETCH(QString, message);
  QStringList paths;
  for (qsizetype i = 0; i < names.size(); ++i) {
    paths << WriteFile(names[i], contents[i], sizes[i]);
  }
  auto* area = Find<QPlainTextEdit>("Txt1");
  area->setPlainText("王");

  QVERIFY(DropOnInput(paths));
  QCOMPARE(messages_.size(), size_t{1});
  QCOMPARE(messages_[0].icon, Message::Icon::kInformation);
  QCOMPARE(messages_[0].title, QString("操作提示"));
  QCOMPARE(messages_[0].text, message);
  QCOMPARE(area->toPlainText(), QString("王"));
}

void tst_Form1::CheckNotice(const QString& line, const QString& details) {
  auto* label = Find<QLabel>("LabelUnlisted");
  // The tooltip is compared in every case, empty included.
  QCOMPARE(label->toolTip(), details);
  if (line.isEmpty()) {
    QVERIFY(label->isHidden());
    QCOMPARE(label->text(), QString());
    return;
  }
  QVERIFY(!label->isHidden());
  const QString shown = label->text();
  // The shown text must fit the label's width; if it is cut, it must end in an ellipsis and be a
  // prefix of the full line.
  QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->width(),
           qPrintable(shown));
  if (shown != line) {
    QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
    QVERIFY2(line.startsWith(shown.chopped(1)), qPrintable(shown));
    // The label shows more than the mark: at least the count of names.
    QVERIFY2(shown.indexOf("个人名") > 0, qPrintable(shown));
  }
}

void tst_Form1::unlistedCharactersNoticed_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("output");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("details");
  // The part of the tooltip shared by every row, up to the count of names.
  const QString before = "这些字排在字表收录的每个字之前。\n含这些字的 ";
  QTest::newRow("every character listed") << "王\n丁"
                                          << "丁\n王\n"
                                          << QString() << QString();
  // The test table's values are below 10, so the unlisted come after them,
  // by code, and before 李 12: the order is the ranking's, the notice adds
  // nothing to it.
  QTest::newRow("characters beyond the BMP")
      << "李\n𰻞𰻞王\n丁\n𠮷丁"
      << "丁\n𠮷丁\n𰻞𰻞王\n李\n"
      << "2 个人名含字表未收的 𰻞、𠮷：𰻞𰻞王、𠮷丁"
      << "字表未收的字：𰻞、𠮷\n" + before +
             "2 个人名：\n𰻞𰻞王、𠮷丁";
  // The 甲 inside the remark is not reported; only 鑫 in the name itself.
  QTest::newRow("a remark is left out of the name")
      << "王（主任甲）\n丁鑫"
      << "丁鑫\n王（主任甲）\n"
      << "1 个人名含字表未收的 鑫：丁鑫"
      << "字表未收的字：鑫\n" + before + "1 个人名：\n丁鑫";
}

void tst_Form1::unlistedCharactersNoticed() {
  QFETCH(QString, input);
  QFETCH(QString, output);
  QFETCH(QString, line);
  QFETCH(QString, details);
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  TypeAndSort(input);
  QCOMPARE(Output(), output);
  QVERIFY(messages_.empty());
  // In the second row the notice names 𰻞𰻞王 before 𠮷丁, as the input has them, though the output
  // puts 𠮷丁 first.
  CheckNotice(line, details);
}

// The notice belongs to the last result: a request answered with a prompt
// or failing on a limit keeps both, the separator change renders the same
// list, and a list without unlisted characters clears it.
void tst_Form1::unlistedNoticeFollowsTheResult() {
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  const QString line = "1 个人名含字表未收的 𠮷：𠮷丁";
  const QString details =
      "字表未收的字：𠮷\n这些字排在字表收录的每个字之前。\n"
      "含这些字的 1 个人名：\n𠮷丁";
  // 𠮷丁 holds the one unlisted character, so the notice appears.
  TypeAndSort("𠮷丁\n王");
  CheckNotice(line, details);

  // A prompt for input with no Chinese name leaves the notice of the previous result.
  TypeAndSort("Tom");
  QCOMPARE(messages_.size(), size_t{1});
  CheckNotice(line, details);

  // 32768 names fail the limit; the output and the notice still show the first result.
  TypeAndSort(QString("王\n").repeated(32768));
  QCOMPARE(messages_.size(), size_t{2});
  QCOMPARE(Output(), QString("王\n𠮷丁\n"));
  CheckNotice(line, details);

  // The comma separator renders the same list, and the notice stays.
  Find<QComboBox>("ComSepChar")->setCurrentIndex(3);
  QCOMPARE(Output(), QString("王，𠮷丁，"));
  CheckNotice(line, details);

  // A list with every character listed hides the notice and clears its tooltip.
  TypeAndSort("王\n丁");
  CheckNotice(QString(), QString());
}

// 32,767 names with an unlisted character: one line shows as much as fits,
// on the natural layout and on a small screen's, and the tooltip a hundred
// names and the count of the rest.
void tst_Form1::unlistedNoticeFitsItsLine() {
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  // 32767 copies of 𠮷丁 joined by LF, the most one list holds.
  TypeAndSort(QStringList(32767, "𠮷丁").join('\n'));
  QCOMPARE(form_->sorter().People()->size(), size_t{32767});
  QVERIFY(messages_.empty());
  // The tooltip lists 100 names, ten to a line, then the count of the rest: 32767 minus 100 is
  // 32667.
  QStringList shown_names;
  for (int i = 0; i < 10; ++i) {
    shown_names << QStringList(10, "𠮷丁").join("、");
  }
  // Built from 400 names, the line is far too long for the label, so CheckNotice only requires a
  // cut prefix of it that still shows the count.
  const QString line =
      "32767 个人名含字表未收的 𠮷：" + QStringList(400, "𠮷丁").join("、");
  const QString details =
      "字表未收的字：𠮷\n这些字排在字表收录的每个字之前。\n"
      "含这些字的 32767 个人名：\n" +
      shown_names.join("\n") + "\n……另有 32667 个人名";
  CheckNotice(line, details);
  const int natural_width = Find<QLabel>("LabelUnlisted")->width();

  // On the small-screen layout the label is narrower, and the cut line must still fit it.
  form_->FitInto(QRect(0, 0, 960, 540), QMargins(1, 30, 1, 1));
  form_->resize(700, 300);
  QVERIFY(Find<QLabel>("LabelUnlisted")->width() < natural_width);
  CheckNotice(line, details);
}

// Creates the application object and runs each private slot as a test; the .moc include is needed
// because the Q_OBJECT class is declared in this .cc file.
QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
