// Start-up with the plug-in loader of the real program: the welcome program
// imports the shipped lib/move.py and runs to success, while the window
// shows before its worker has finished.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ide/kiv_editor.h"
#include "ide/output_panel.h"
#include "ide/program_document.h"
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
  void programFileGivenAtStartIsOpenedNotRun();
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

// `kiv FILE`, as a file manager starts it: the file is in the editor, nothing runs.
void WelcomeTest::programFileGivenAtStartIsOpenedNotRun() {
  QTemporaryDir dir;
  const QString path = dir.filePath("mine.ikv");
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("/being/\nprint(\"hi\")");
  f.close();
  ide::KIVEditor ed(path);
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nprint(\"hi\")"));
  QCOMPARE(ed.document()->current_file().value_or(QString()), path);
  QVERIFY(!ed.run_host()->running());
  QVERIFY(output_texts(*ed.output()).isEmpty());
}

QTEST_MAIN(WelcomeTest)
#include "welcome_test.moc"
