// Start-up with the plug-in loader of the real program: the welcome program
// imports the shipped lib/move.py and runs to success, while the window
// shows before its worker has finished.
#include <QTest>

#include "ide/kiv_editor.h"
#include "ide/output_panel.h"
#include "python/bridge.h"
#include "stage/run_host.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::output_lines;
using kiv::test::output_texts;

class WelcomeTest : public QObject {
  Q_OBJECT
 private slots:
  void welcomeRunSucceedsWithTheMoveLibrary();
};

void WelcomeTest::welcomeRunSucceedsWithTheMoveLibrary() {
  kiv::python::install();
  ide::KIVEditor ed;
  QVERIFY(ed.run_host()->running());
  ed.root()->show();
  QVERIFY(QTest::qWaitForWindowExposed(ed.root()));
  QTRY_VERIFY_WITH_TIMEOUT(!ed.run_host()->running(), 20000);
  QCOMPARE(output_texts(*ed.output()), (QStringList{"⏳ 运行中...", "", "✓ 程序运行完毕", "✅ 运行成功"}));
  QCOMPARE(output_lines(*ed.output()).last().style, QStringLiteral("success"));
  ButtonPtr hello = find_button(*ed.run_host()->buttons(), "hello");
  QVERIFY(hello);
  QCOMPARE(hello->text, std::string("你好"));
  QCOMPARE(hello->color, int64_t(31));
}

QTEST_MAIN(WelcomeTest)
#include "welcome_test.moc"
