// While a running program reads the keys, they go to the program only: the
// editor's text stays as it is (the cursor still moves, text can still be
// selected and copied) and the status bar says whose keys they are.
#include <semaphore>

#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "ide/completion/completion.h"
#include "ide/files/program_document.h"
#include "posted_events.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::wait_until_idle;

namespace {

const QString CAPTURE_NOTE = QStringLiteral("🎮 键盘正在被程序使用");
const QString PROGRAM = QStringLiteral("/being/\nprint(1)");

}  // namespace

class EditorDuringKeyCaptureTest : public QObject {
  Q_OBJECT
 private slots:
  void keysGoToTheProgramOnly();
};

void EditorDuringKeyCaptureTest::keysGoToTheProgramOnly() {
  test::ShownWindow ed;
  ed.document()->replace_text(PROGRAM);
  ide::EditorView* editor = ed.code_editor()->editor();
  editor->moveCursor(QTextCursor::End);

  auto release = std::make_shared<std::binary_semaphore>(0);
  auto read = std::make_shared<std::string>();
  ed.run_host()->set_runner([release, read](std::string_view, const RunExtras& x) {
    x.callbacks.key_start();
    release->acquire();
    *read = x.callbacks.key_read();
    x.callbacks.key_stop();
    return empty_run_result();
  });
  ed.run_host()->run_code();
  QTRY_VERIFY(editor->isReadOnly());
  QVERIFY(ed.status_bar()->text().endsWith(QStringLiteral("  |  ") + CAPTURE_NOTE));

  // Keys arrive at the window, as the user's do, and go to the editor.
  QWindow* window = ed.root()->windowHandle();
  for (char c : std::string("wasd")) QTest::keyClick(window, c);
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space}) QTest::keyClick(window, k);
  QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
  QVERIFY(test::drain_posted_events());
  QVERIFY(!ed.code_editor()->completion_pending());  // nothing can open the list later
  QCOMPARE(ed.document()->text(), PROGRAM);
  QVERIFY(!ed.code_editor()->completion()->is_shown());

  QTest::keyClick(window, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(window, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("1)"));
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1)"));

  release->release();
  wait_until_idle(ed);
  QVERIFY2(QString::fromStdString(*read).startsWith("wasd[Return][Tab] "), read->c_str());
  QVERIFY(!editor->isReadOnly());
  QVERIFY(!ed.status_bar()->text().contains(CAPTURE_NOTE));
  QTest::keyClick(window, Qt::Key_End);
  QTest::keyClick(window, 'x');
  QCOMPARE(ed.document()->text(), PROGRAM + QStringLiteral("x"));
}

QTEST_MAIN(EditorDuringKeyCaptureTest)
#include "editor_during_key_capture_test.moc"
