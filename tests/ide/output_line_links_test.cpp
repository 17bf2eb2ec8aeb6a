// The links from output lines to program lines: only a line written about
// a program line leads there, whatever the others say; and, as the panel
// goes away, its viewport still gets events while the panel is torn down
// around it, and the links must not treat the half-destroyed panel as a
// text view then (UndefinedBehaviorSanitizer, in the sanitizer build,
// catches the call).
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "ide/output/output_line_links.h"
#include "ide/output/output_panel.h"

class OutputLineLinksTest : public QObject {
  Q_OBJECT
 private slots:
  void onlyLinesAboutAProgramLineLead_data();
  void onlyLinesAboutAProgramLineLead();
  void panelDestroyedUnderItsLinks_data();
  void panelDestroyedUnderItsLinks();
};

// The panel's lines, top to bottom.
void write_lines(kiv::ide::OutputPanel& panel) {
  using kiv::ui::OutputStyle;
  panel.log_about_line(QStringLiteral("[第 4 行] 找不到这东西：zz"), OutputStyle::Error, 4);
  panel.log_about_line(QStringLiteral("[第 6 行] 少了 import"), OutputStyle::Error, 6);
  panel.append_output(QStringLiteral("[第 3 行] 这是程序自己打印的"), std::nullopt);
  panel.append_output(QStringLiteral("[第 3 行] 红色的也一样"), 31);
  panel.log(QStringLiteral("[第 2 行] 一条普通的提示"), OutputStyle::Error);
  panel.log_about_line(QStringLiteral("这一行的文字里没有行号"), OutputStyle::Error, 9);
  panel.flush_printed();
}

void OutputLineLinksTest::onlyLinesAboutAProgramLineLead_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("leads_to");  // 0: nowhere
  QTest::newRow("a diagnostic") << 0 << 4;
  QTest::newRow("the next diagnostic, in the same style") << 1 << 6;
  QTest::newRow("a printed line that reads like one") << 2 << 0;
  QTest::newRow("a coloured printed line that reads like one") << 3 << 0;
  QTest::newRow("a notice that reads like one") << 4 << 0;
  QTest::newRow("a diagnostic whose text names no line") << 5 << 9;
}

void OutputLineLinksTest::onlyLinesAboutAProgramLineLead() {
  QFETCH(int, row);
  QFETCH(int, leads_to);
  kiv::ide::OutputPanel panel;
  panel.resize(600, panel.height());
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  write_lines(panel);
  kiv::ide::OutputLineLinks links(&panel);
  QSignalSpy activated(&links, &kiv::ide::OutputLineLinks::lineActivated);
  panel.verticalScrollBar()->setValue(0);
  const QTextBlock block = panel.document()->findBlockByNumber(row);
  const QPoint at = panel.cursorRect(QTextCursor(block)).center() + QPoint(20, 0);

  QTest::mouseMove(panel.viewport(), at);
  QCOMPARE(panel.viewport()->cursor().shape(), leads_to ? Qt::PointingHandCursor : Qt::IBeamCursor);
  QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(activated.count(), leads_to ? 1 : 0);
  if (leads_to) QCOMPARE(activated.first().first().toInt(), leads_to);
}

void OutputLineLinksTest::panelDestroyedUnderItsLinks_data() {
  QTest::addColumn<bool>("shown");
  QTest::newRow("hidden panel") << false;
  QTest::newRow("shown panel") << true;
}

void OutputLineLinksTest::panelDestroyedUnderItsLinks() {
  QFETCH(bool, shown);
  auto* panel = new QPlainTextEdit;
  panel->setPlainText(QStringLiteral("[第 2 行] 出错了"));
  if (shown) {
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
  }
  kiv::ide::OutputLineLinks links(panel);
  QSignalSpy activated(&links, &kiv::ide::OutputLineLinks::lineActivated);
  delete panel;
  QCOMPARE(activated.count(), 0);
}

QTEST_MAIN(OutputLineLinksTest)
#include "output_line_links_test.moc"
