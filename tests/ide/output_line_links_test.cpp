// The links from output lines to program lines, as the panel goes away: its
// viewport still gets events while the panel is torn down around it, and
// the links must not treat the half-destroyed panel as a text view then
// (UndefinedBehaviorSanitizer, in the sanitizer build, catches the call).
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "ide/output/output_line_links.h"

class OutputLineLinksTest : public QObject {
  Q_OBJECT
 private slots:
  void panelDestroyedUnderItsLinks_data();
  void panelDestroyedUnderItsLinks();
};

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
