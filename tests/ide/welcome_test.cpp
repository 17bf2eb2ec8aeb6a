// Start-up with the plug-in loader of the real program: the welcome program
// imports the shipped lib/move.py and runs to success, while the window
// shows before its worker has finished.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include "ide/editor/code_editor.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "ide/toolbar.h"
#include "python/bridge.h"
#include "stage/run_host.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::output_lines;
using kiv::test::output_texts;

// Builds a MainWindow with and without a start file and checks what start-up leads to: a run of
// the welcome program, a loaded file with nothing running, or a message box about the file's
// encoding. Each slot creates its own window and does its own waiting, since the moments before a
// run or a question has finished are part of what is tested. Whatever start-up depends on, such as
// the Python bridge, the file on disk or the prepared reply to a box, has to be in place before
// the window is constructed.
class WelcomeTest : public QObject {
  Q_OBJECT
 private slots:
  void welcomeRunSucceedsWithTheMoveLibrary();
  void programFileGivenAtStartIsOpenedNotRun();
  void startFileThatNeedsAQuestion_data();
  void startFileThatNeedsAQuestion();
};

void WelcomeTest::welcomeRunSucceedsWithTheMoveLibrary() {
  kiv::python::install();
  ide::MainWindow ed;
  // Checked before any waiting: if no run had started, the later wait for the run to end would
  // succeed at once and prove nothing.
  QVERIFY(ed.run_host()->running());
  ed.root()->show();
  QVERIFY(QTest::qWaitForWindowExposed(ed.root()));
  QTRY_VERIFY_WITH_TIMEOUT(!ed.run_host()->running(), 20000);
  // The whole list is compared, so an extra line, such as an error from the import, fails the
  // test. `output_lines` drops only the empty block at the very end; the blank line in the middle
  // stays.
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
  // QFile buffers its writes, so the file is closed to get the bytes to disk before the window
  // reads them.
  f.close();
  ide::MainWindow ed(path);
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nprint(\"hi\")"));
  QCOMPARE(ed.document()->current_file().value_or(QString()), path);
  QVERIFY(!ed.run_host()->running());
  QVERIFY(output_texts(*ed.output()).isEmpty());
}

void WelcomeTest::startFileThatNeedsAQuestion_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("press");
  QTest::addColumn<QString>("text");  // in the editor afterwards
  QTest::addColumn<QString>("label");
  // The four bytes between the quotes are 你好 in GBK. They cannot be UTF-8, because C4 needs a
  // continuation byte after it and E3 is not one.
  const QByteArray gbk("/being/\r\nprint(\"\xC4\xE3\xBA\xC3\")");
  // The converted text carries the mark at once, before any typing, and its "\r\n" arrives in the
  // editor as "\n".
  QTest::newRow("GBK opened") << gbk << "按 GBK 打开"
                              << "/being/\nprint(\"你好\")"
                              << "mine.ikv ●";
  QTest::newRow("GBK cancelled") << gbk << "取消"
                                 << ""
                                 << "未命名.ikv";
  QTest::newRow("neither UTF-8 nor GBK") << QByteArray("/being/\n\xFF\xFE") << "OK"
                                         << ""
                                         << "未命名.ikv";
}

// The box stands over the shown window, and the gutter and the line count
// show what the editor then holds.
void WelcomeTest::startFileThatNeedsAQuestion() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, press);
  QFETCH(QString, text);
  QFETCH(QString, label);
  QTemporaryDir dir;
  const QString path = dir.filePath("mine.ikv");
  kiv::test::write_file(path, bytes);
  bool over_shown_window = false;
  QStringList titles;
  kiv::test::Answer<QMessageBox> reply([&](QMessageBox* box) {
    // Read while the box is open, since the box may no longer exist when the checks run.
    over_shown_window = box->parentWidget() && box->parentWidget()->window()->isVisible();
    titles << box->windowTitle();
    // A platform may put a mnemonic into a standard button's text, such as "&OK", so "&" is
    // removed before comparing.
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove(QLatin1Char('&')) == press) b->click();
  });
  ide::MainWindow ed(path);
  ed.root()->show();
  // Runs the event loop until one box has been seen. A box raised during construction would find
  // its owner still hidden and leave `over_shown_window` false.
  QTRY_COMPARE(titles.size(), 1);
  QVERIFY(over_shown_window);
  QCOMPARE(titles.front(), press == "OK" ? QStringLiteral("无法打开文件") : QStringLiteral("KIV"));
  QCOMPARE(ed.document()->text(), text);
  QCOMPARE(ed.toolbar()->file_label()->text(), label);
  // Line breaks plus one: the opened GBK text has one break and so two lines, and an empty editor
  // still counts as one line.
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  QCOMPARE(ed.status_bar()->text(), QStringLiteral("KIV v0.9  |  行数: %1").arg(lines));
  QCOMPARE(ed.code_editor()->line_numbers()->line_count(), lines);
  QVERIFY(!ed.run_host()->running());
}

QTEST_MAIN(WelcomeTest)
#include "welcome_test.moc"
