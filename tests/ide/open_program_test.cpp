// Another program in the editor leaves nothing of the last one's run: its
// output, its stage and its variables go, and a run still going stops.
#include <QTemporaryDir>
#include <QTest>

#include "ide/files/file_actions.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/run/variables_view.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::output_texts;

class OpenProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void anotherProgramClearsTheLastRun_data();
  void anotherProgramClearsTheLastRun();
};

void OpenProgramTest::anotherProgramClearsTheLastRun_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("still_running");
  QTest::newRow("open a file") << "open" << false;
  QTest::newRow("new program") << "new" << false;
  QTest::newRow("open a file while the last one runs") << "open" << true;
}

void OpenProgramTest::anotherProgramClearsTheLastRun() {
  QFETCH(QString, how);
  QFETCH(bool, still_running);
  QTemporaryDir dir;
  const QString other = dir.filePath("other.ikv");
  kiv::test::write_file(other, "/being/\nprint(\"other\")\n");
  test::ShownWindow ed;
  ed.document()->replace_text(QStringLiteral("/being/\nn = 3\nprint(\"小明的结果\")\n/bot/hi/txt/\"hi\"/x=0/y=0\n") +
                              (still_running ? QStringLiteral("wait(3600)\n") : QString()));
  ed.document()->mark_saved();
  ed.run_host()->run_code();
  if (still_running)
    QTRY_VERIFY(ed.stage()->drawn_count() == 1 && output_texts(*ed.output()).contains("小明的结果"));
  else
    kiv::test::wait_until_idle(ed);
  QVERIFY(output_texts(*ed.output()).contains("小明的结果"));
  QCOMPARE(ed.stage()->drawn_count(), 1);
  if (!still_running) QVERIFY(ed.variables()->rowCount() > 0);

  if (how == "open")
    ed.files()->load_ikv(other);
  else
    ed.files()->new_program();
  QVERIFY(!ed.run_host()->busy());
  QCOMPARE(output_texts(*ed.output()), QStringList{});
  QCOMPARE(ed.stage()->drawn_count(), 0);
  QVERIFY(ed.run_host()->buttons()->empty());
  QCOMPARE(ed.variables()->rowCount(), 0);
  // Nothing of the stopped run arrives later: its worker has handed back
  // its last call, and the panel has written all it was given.
  QTRY_COMPARE(ed.run_host()->pending_workers(), 0);
  ed.output()->flush_printed();
  QCOMPARE(output_texts(*ed.output()), QStringList{});
}

QTEST_MAIN(OpenProgramTest)
#include "open_program_test.moc"
