// Qt's own words on the window's standard parts read Chinese once the
// program has installed Qt's zh_CN translations: the message box button and
// the text areas' context menu.
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/qt_translations.h"

class tst_QtTranslations : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void messageBoxButton();
  void contextMenu_data();
  void contextMenu();
};

void tst_QtTranslations::initTestCase() {
  QVERIFY2(lorvane::InstallQtTranslations(*qApp),
           "Qt's zh_CN translations are not installed");
}

void tst_QtTranslations::messageBoxButton() {
  QMessageBox box(QMessageBox::Information, "操作提示",
                  "请先输入要排序的人名！", QMessageBox::Ok);
  QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
}

void tst_QtTranslations::contextMenu_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("text");
  // The menu of a text area with text selected and an edit to undo, in
  // Qt's order: undo, redo, separator, cut, copy, paste, delete, separator,
  // select all.
  QTest::newRow("undo") << 0 << "撤销(&U)";
  QTest::newRow("redo") << 1 << "重做(&R)";
  QTest::newRow("copy") << 4 << "复制(&C)";
  QTest::newRow("paste") << 5 << "粘贴(&P)";
  QTest::newRow("select all") << 8 << "全选";
}

void tst_QtTranslations::contextMenu() {
  QFETCH(int, index);
  QFETCH(QString, text);
  QPlainTextEdit area;
  area.setPlainText("王李");
  area.selectAll();
  area.insertPlainText("丁");
  area.selectAll();
  std::unique_ptr<QMenu> menu(area.createStandardContextMenu());
  const QList<QAction*> actions = menu->actions();
  QVERIFY(index < actions.size());
  QCOMPARE(actions[index]->text().section('\t', 0, 0), text);
}

QTEST_MAIN(tst_QtTranslations)
#include "tst_qt_translations.moc"
