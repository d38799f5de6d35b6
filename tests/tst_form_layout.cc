// Where Form1's controls stand: the natural layout at the natural size, and
// on smaller screens every control inside its frame and the window, the
// list and the button side by side, the window inside the screen's area.
#include <QList>
#include <QtTest>

#include "app/form_layout.h"

using lorvane::FittedClientSize;
using lorvane::FormLayout;
using lorvane::kMinimumClientSize;
using lorvane::kNaturalClientSize;
using lorvane::LayOutForm;
using lorvane::PlacedClientArea;

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that X reads
// with QFETCH, and X runs once per row.
class tst_FormLayout : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void naturalLayout();
  void fittedClientSize_data();
  void fittedClientSize();
  void everyControlInReach_data();
  void everyControlInReach();
  void placedOnTheScreen_data();
  void placedOnTheScreen();
};

// Frames are placed in client coordinates, while the text areas, lists, button and labels are
// placed relative to their own frame, which is why txt1 and txt2 both start at y 29.
void tst_FormLayout::naturalLayout() {
  const FormLayout layout = LayOutForm(kNaturalClientSize);
  QCOMPARE(layout.image1, QRect(0, 0, 974, 135));
  QCOMPARE(layout.frame1, QRect(12, 145, 393, 444));
  QCOMPARE(layout.txt1, QRect(17, 29, 358, 364));
  QCOMPARE(layout.com_order_kind, QRect(17, 408, 137, 20));
  QCOMPARE(layout.cmd_order, QRect(237, 403, 136, 31));
  QCOMPARE(layout.frame2, QRect(422, 145, 393, 444));
  QCOMPARE(layout.txt2, QRect(20, 29, 358, 364));
  // label1 is checked by its position alone.
  QCOMPARE(layout.label1, QPoint(20, 411));
  QCOMPARE(layout.com_sep_char, QRect(63, 408, 75, 20));
  QCOMPARE(layout.label_unlisted, QRect(146, 408, 232, 20));
  // Larger than natural is natural.
  QCOMPARE(LayOutForm(QSize(2000, 2000)).txt1, layout.txt1);
}

// Each row gives the available screen size and the frame margins, and expects the client size:
// available minus margins, capped at the natural 827 x 599 and raised to the minimum.
void tst_FormLayout::fittedClientSize_data() {
  QTest::addColumn<QSize>("available");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QSize>("client");
  const QMargins title(4, 32, 4, 4);
  QTest::newRow("1080p at 100 %")
      << QSize(1920, 1040) << title << kNaturalClientSize;
  QTest::newRow("1080p at 150 %, a panel below")
      << QSize(1280, 690) << title << kNaturalClientSize;
  // 827 + 4 + 4 = 835 and 599 + 32 + 4 = 635, so this area holds the natural size exactly.
  QTest::newRow("just fits") << QSize(835, 635) << title << kNaturalClientSize;
  // 634 - 36 = 598, while the width stays at the natural 827.
  QTest::newRow("one pixel short")
      << QSize(835, 634) << title << QSize(827, 598);
  // 960 - 8 = 952 is capped at 827, and 540 - 36 gives 504.
  QTest::newRow("1080p at 200 %")
      << QSize(960, 540) << title << QSize(827, 504);
  QTest::newRow("1080p at 200 %, no frame")
      << QSize(960, 540) << QMargins() << QSize(827, 540);
  // 683 - 2 = 681 and 384 - 2 = 382, with 681 also being the minimum width.
  QTest::newRow("1366 x 768 at 200 %: narrower too")
      << QSize(683, 384) << QMargins(1, 1, 1, 1) << QSize(681, 382);
  // 600 - 8 and 200 - 36 both fall below the minimum of 681 x 260, so both are raised to it.
  QTest::newRow("smaller than the minimum")
      << QSize(600, 200) << title << kMinimumClientSize;
}

void tst_FormLayout::fittedClientSize() {
  QFETCH(QSize, available);
  QFETCH(QMargins, frame);
  QFETCH(QSize, client);
  QCOMPARE(FittedClientSize(available, frame), client);
}

void tst_FormLayout::everyControlInReach_data() {
  QTest::addColumn<QSize>("client");
  QTest::newRow("natural") << kNaturalClientSize;
  QTest::newRow("1080p at 200 %") << QSize(827, 504);
  // 827 - 760 = 67 is odd, so this row exercises the one-pixel split between the text areas.
  QTest::newRow("narrower by an odd pixel") << QSize(760, 599);
  QTest::newRow("text areas at their least") << QSize(827, 355);
  QTest::newRow("the banner gives way too") << QSize(700, 300);
  QTest::newRow("minimum") << kMinimumClientSize;
}

void tst_FormLayout::everyControlInReach() {
  QFETCH(QSize, client);
  const FormLayout layout = LayOutForm(client);
  const QRect window(QPoint(0, 0), client);
  for (const QRect& frame : {layout.frame1, layout.frame2}) {
    QVERIFY(window.contains(frame));
  }
  QVERIFY(!layout.frame1.intersects(layout.frame2));
  QVERIFY(!layout.frame1.intersects(layout.image1));
  // Controls sit relative to their frame, so they are checked against the frame's size placed at
  // the origin.
  const QRect inside1(QPoint(0, 0), layout.frame1.size());
  const QRect inside2(QPoint(0, 0), layout.frame2.size());
  for (const QRect& control :
       {layout.txt1, layout.com_order_kind, layout.cmd_order}) {
    QVERIFY2(inside1.contains(control), qPrintable(QString("%1,%2 %3x%4")
                                                       .arg(control.x())
                                                       .arg(control.y())
                                                       .arg(control.width())
                                                       .arg(control.height())));
  }
  for (const QRect& control :
       {layout.txt2, layout.com_sep_char, layout.label_unlisted}) {
    QVERIFY(inside2.contains(control));
  }
  QVERIFY(inside2.contains(layout.label1));
  // The list and the button side by side, both under the input area; the
  // separator list under the output area.
  QVERIFY(!layout.com_order_kind.intersects(layout.cmd_order));
  QVERIFY(layout.cmd_order.top() > layout.txt1.bottom());
  QVERIFY(layout.com_order_kind.top() > layout.txt1.bottom());
  QVERIFY(layout.com_sep_char.top() > layout.txt2.bottom());
  // The notice on the separator list's row, after it, as wide as the output
  // area lets it be.
  QVERIFY(layout.label_unlisted.top() > layout.txt2.bottom());
  QVERIFY(layout.label_unlisted.left() > layout.com_sep_char.right());
  QCOMPARE(layout.label_unlisted.right(), layout.txt2.right());
  QCOMPARE(layout.label_unlisted.top(), layout.com_sep_char.top());
  QVERIFY(layout.label_unlisted.width() >= 150);
  // These are floors the input area keeps at every size listed, the minimum included.
  QVERIFY(layout.txt1.height() >= 120 && layout.txt1.width() >= 285);
  // The left side gives the odd pixel.
  const int narrower = kNaturalClientSize.width() - client.width();
  // At 760 wide, narrower is 67, so txt1 is one pixel narrower than txt2; at 827 or 681 wide, the
  // two sizes match.
  QCOMPARE(layout.txt1.size(), layout.txt2.size() - QSize(narrower % 2, 0));
  // The banner keeps its proportions.
  QCOMPARE(layout.image1.width(), 974 * layout.image1.height() / 135);
}

// The framed window is centred in the available area, rounding down, and the client rectangle sits
// inside it by the margins.
void tst_FormLayout::placedOnTheScreen_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QRect>("placed");
  // The framed window is 835 x 635: (1920 - 835) / 2 = 542, plus 4, gives x 546, and (1040 - 635)
  // / 2 = 202, plus 32, gives y 234.
  QTest::newRow("centred, the frame counted")
      << QRect(0, 0, 1920, 1040) << kNaturalClientSize << QMargins(4, 32, 4, 4)
      << QRect(546, 234, 827, 599);
  // The framed window is 835 x 540: (960 - 835) / 2 = 62 after the screen's x 1920, plus 4, and
  // the height fills the area exactly, so y is just the top margin.
  QTest::newRow("a screen right of another")
      << QRect(1920, 0, 960, 540) << QSize(827, 504) << QMargins(4, 32, 4, 4)
      << QRect(1920 + 62 + 4, 32, 827, 504);
  // The framed window of 689 x 296 exceeds 600 x 200, so it starts at the area's corner (0, 24)
  // and the client starts 4, 32 inside it.
  QTest::newRow("larger than the screen: the top-left corner stays on it")
      << QRect(0, 24, 600, 200) << kMinimumClientSize << QMargins(4, 32, 4, 4)
      << QRect(4, 24 + 32, 681, 260);
}

void tst_FormLayout::placedOnTheScreen() {
  QFETCH(QRect, available);
  QFETCH(QSize, client);
  QFETCH(QMargins, frame);
  QFETCH(QRect, placed);
  QCOMPARE(PlacedClientArea(available, client, frame), placed);
  // Containment is required only when the framed window fits, so the oversized row is exempt.
  if (client.grownBy(frame).width() <= available.width() &&
      client.grownBy(frame).height() <= available.height()) {
    QVERIFY(available.contains(placed.marginsAdded(frame)));
  }
}

// The layout functions take and return only geometry, so no application object is created.
QTEST_APPLESS_MAIN(tst_FormLayout)
#include "tst_form_layout.moc"
