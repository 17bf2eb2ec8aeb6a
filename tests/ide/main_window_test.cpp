// The main window as it opens: the welcome program and its run, how the
// columns share the width, what keeps its height, and the output panel's
// colours.
#include <semaphore>

#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ide/editor/code_editor.h"
#include "ide/files/program_document.h"
#include "ide/layout/first_window.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "ide/project/project_panel.h"
#include "ide/toolbar.h"
#include "ide/welcome.h"
#include "posted_events.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::output_lines;
using kiv::test::output_texts;
using kiv::test::show_active;
using kiv::test::wait_until_idle;

namespace {

// Asks the window to close from inside the event loop and runs that loop:
// 0 when closing ended it, 1 when it still ran after five seconds.
int exec_until_closed(ide::MainWindow& ed) {
  // Closing is put off by 50 ms so that it happens inside exec() below; closed before the loop
  // runs, the window would have no loop to end. With root as context, the shot is dropped if the
  // window is destroyed first.
  QTimer::singleShot(50, ed.root(), [&] { ed.root()->close(); });
  QTimer give_up;
  give_up.setSingleShot(true);
  // exit(1) makes exec() return 1, which tells a loop that had to be broken off from one ended by
  // closing. give_up is a local, so its timeout cannot reach a loop started after this function
  // returns.
  QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  give_up.start(5000);
  return QApplication::exec();
}

}  // namespace

// Qt Test calls each slot whose name ends in _data before the slot it belongs to and runs that
// slot once per row. The tests that need a window build their own, so no text, run or size carries
// over.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithTheWelcomeProgramAndItsRun();
  void firstWindowSize_data();
  void firstWindowSize();
  void firstWindowFillsAGoodPartOfTheScreen();
  void columnWidths_data();
  void columnWidths();
  void tallerWindowGrowsEditorAndStageOnly();
  void printColours_data();
  void printColours();
  void longLinesWrapOnlyInTheOutput();
  void longLineGetsAHorizontalScrollbar();
  void toolbarReadsLeftToRight();
  void ctrlReturnRunsWithoutChangingTheText();
  void closingTheWindowEndsTheEventLoopDuringARun();
  void closingTheWindowWithTheInputDialogOpen();
  void stopButtonAndKeyFollowTheRun();
};

// Without a plug-in loader, `import move` finds no library: line 3 fails and
// nothing is drawn.
void MainWindowTest::opensWithTheWelcomeProgramAndItsRun() {
  ide::MainWindow ed;
  // The constructor has already started the run. No event has been handled since, so the panel
  // holds just the running notice.
  QVERIFY(ed.run_host()->running());
  QCOMPARE(output_texts(*ed.output()), QStringList{"⏳ 运行中..."});
  show_active(ed);
  QCOMPARE(ed.root()->windowTitle(), QStringLiteral("KIV 编辑器 v0.9 — Miravel"));
  QCOMPARE(ed.document()->text(), ide::DEFAULT_CODE);
  QCOMPARE(ed.status_bar()->text(), QStringLiteral("KIV v0.9  |  行数: 5"));
  QCOMPARE(ed.toolbar()->file_label()->text(), QStringLiteral("未命名.ikv"));

  wait_until_idle(ed);
  const auto lines = output_lines(*ed.output());
  // The first of the three lines is the running notice checked above; the error and the closing
  // line follow it.
  QCOMPARE(lines.size(), 3);
  QVERIFY(lines[1].text.startsWith("[第 3 行] 少了 import："));
  QVERIFY(lines[1].text.contains("move"));
  QCOMPARE(lines[1].style, QStringLiteral("error"));
  QCOMPARE(lines[2].text, QStringLiteral("❌ 运行出错"));
  QVERIFY(ed.run_host()->buttons()->empty());
  QCOMPARE(ed.stage()->drawn_count(), 0);
}

void MainWindowTest::firstWindowSize_data() {
  QTest::addColumn<QSize>("available");
  QTest::addColumn<QSize>("window");
  // Each side is four fifths of the screen's, but at least 1280 x 800 and at most what is
  // available. Here four fifths would be about 1093 x 614, so 1280 x 800 applies and the height is
  // cut to 768. On 1920 x 1080 four fifths give 1536 x 864, above the minimum.
  QTest::newRow("1366 x 768: as wide as asked, the screen's height") << QSize(1366, 768) << QSize(1280, 768);
  QTest::newRow("exactly enough") << QSize(1280, 800) << QSize(1280, 800);
  QTest::newRow("large screen: a good part of it") << QSize(1920, 1080) << QSize(1536, 864);
  QTest::newRow("small screen: all of it") << QSize(1024, 600) << QSize(1024, 600);
}

void MainWindowTest::firstWindowSize() {
  QFETCH(QSize, available);
  QFETCH(QSize, window);
  QCOMPARE(ide::first_window_size(available), window);
}

// Without a size of its own to come back to.
void MainWindowTest::firstWindowFillsAGoodPartOfTheScreen() {
  ide::MainWindow ed;
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  QCOMPARE(ed.root()->size(), ide::first_window_size(free.size()));
  QVERIFY(free.contains(ed.root()->geometry()));
  // The run begun by the constructor is over before the window goes out of scope.
  wait_until_idle(ed);
}

void MainWindowTest::columnWidths_data() {
  QTest::addColumn<int>("window");
  QTest::addColumn<int>("editor");
  QTest::addColumn<int>("stage");
  // The project panel takes 200 and the editor 450, and the stage gets the rest: 900 - 200 - 450 =
  // 250. Once the stage has reached 450 too, at 1100, further width is halved between the two.
  QTest::newRow("start width") << 900 << 450 << 250;
  QTest::newRow("between") << 1000 << 450 << 350;
  QTest::newRow("exactly enough") << 1100 << 450 << 450;
  QTest::newRow("400 wider") << 1300 << 550 << 550;
  // 1301 - 200 leaves 1101, which does not halve evenly; the stage gets the odd pixel.
  QTest::newRow("odd extra") << 1301 << 550 << 551;
  // Too narrow for all three: after the project panel's 200 the editor gets the remaining 400 and
  // the stage nothing.
  QTest::newRow("narrow") << 600 << 400 << 0;
}

void MainWindowTest::columnWidths() {
  QFETCH(int, window);
  QFETCH(int, editor);
  QFETCH(int, stage);
  test::ShownWindow ed(QString(), QString(), {window, 650});
  // The layout may settle only after some events, so the first width is waited for; the others are
  // then read from the same layout.
  QTRY_COMPARE(ed.left_frame()->width(), editor);
  QCOMPARE(ed.project_panel()->width(), std::min(200, window));
  QCOMPARE(ed.stage()->width(), stage);
  // The editor's column starts right where the project panel ends, with no gap or overlap.
  QCOMPARE(ed.project_panel()->x() + ed.project_panel()->width(), ed.left_frame()->x());
}

void MainWindowTest::tallerWindowGrowsEditorAndStageOnly() {
  test::ShownWindow ed;
  const int editor = ed.code_editor()->height(), gutter = ed.code_editor()->line_numbers()->height();
  const int canvas = ed.stage()->canvas()->height(), output = ed.output()->height();
  const int status = ed.status_bar()->height();
  // The output panel's height comes from a fixed number of text rows plus the document margin
  // above and below, so it depends on the font and not on the window.
  QCOMPARE(output, ide::OutputPanel::LINES * ed.output()->fontMetrics().lineSpacing() +
                       2 * int(ed.output()->document()->documentMargin()));
  // All heights were read before this resize; the 200 added below is the whole growth from a
  // height of 650.
  show_active(ed, {900, 850});
  QTRY_COMPARE(ed.code_editor()->height(), editor + 200);
  QCOMPARE(ed.code_editor()->line_numbers()->height(), gutter + 200);
  QCOMPARE(ed.stage()->canvas()->height(), canvas + 200);
  QCOMPARE(ed.output()->height(), output);
  QCOMPARE(ed.toolbar()->height(), 36);
  QCOMPARE(ed.status_bar()->height(), status);
  // bottom() is the last pixel row inside the bar, so 849 means it ends flush with a window 850
  // high.
  QCOMPARE(ed.status_bar()->geometry().bottom(), 849);
}

void MainWindowTest::printColours_data() {
  QTest::addColumn<int>("code");  // -1: printed without colour
  QTest::addColumn<QString>("style");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("30 is light grey") << 30 << "c30" << QColor("#c0c0c0");
  QTest::newRow("37 is the same grey") << 37 << "c37" << QColor("#c0c0c0");
  QTest::newRow("31") << 31 << "c31" << QColor("#f44747");
  QTest::newRow("33") << 33 << "c33" << QColor("#dcdcaa");
  QTest::newRow("36") << 36 << "c36" << QColor("#4ec9b0");
  QTest::newRow("no colour") << -1 << "" << QColor();
  // Code 0 is passed as a real value, unlike -1, which becomes nullopt below; both must give an
  // empty style and an invalid colour.
  QTest::newRow("colour 0") << 0 << "" << QColor();
}

void MainWindowTest::printColours() {
  QFETCH(int, code);
  QFETCH(QString, style);
  QFETCH(QColor, colour);
  ide::OutputPanel panel;
  panel.append_output("line", code < 0 ? std::nullopt : std::optional<int>(code));
  const auto lines = output_lines(panel);
  QCOMPARE(lines.size(), 1);
  QCOMPARE(lines[0].style, style);
  QCOMPARE(lines[0].color, colour);
}

void MainWindowTest::longLinesWrapOnlyInTheOutput() {
  test::ShownWindow ed;
  // Eighty times "word " makes 400 characters, too long for one row of the output panel.
  const QString long_line = QStringLiteral("print(\"") + QString("word ").repeated(80) + QStringLiteral("\")");
  ed.document()->replace_text(long_line);
  ed.output()->log(long_line);
  QVERIFY(test::drain_posted_events());
  QTextBlock code = ed.document()->text_document()->firstBlock();
  // A block has no lines until it has been laid out, so wait for that first; the count of 1 then
  // means unwrapped, not merely unfinished.
  QTRY_VERIFY(code.layout()->lineCount() > 0);
  QCOMPARE(code.layout()->lineCount(), 1);
  // The long line was logged last, so it is the last block of the output.
  QTextBlock out = ed.output()->document()->findBlockByNumber(output_lines(*ed.output()).size() - 1);
  QTRY_VERIFY(out.layout()->lineCount() > 1);
  const int second_line = out.layout()->lineAt(1).textStart();
  // The character before the second row is a space: the output breaks between words, not inside
  // one.
  QCOMPARE(out.text().at(second_line - 1), QChar(' '));
}

void MainWindowTest::longLineGetsAHorizontalScrollbar() {
  test::ShownWindow ed;
  QScrollBar* bar = ed.code_editor()->editor()->horizontalScrollBar();
  // Start from a short program without a scrollbar, so that its later appearance is due to the
  // long line alone.
  ed.document()->replace_text(QStringLiteral("/being/"));
  QTRY_VERIFY(!bar->isVisible());
  ed.document()->replace_text(QStringLiteral("/being/\nprint(\"") + QString("word ").repeated(80) +
                              QStringLiteral("\")"));
  QTRY_VERIFY(bar->isVisible());
  QVERIFY(bar->maximum() > 0);
  ed.document()->replace_text(QStringLiteral("/being/"));
  QTRY_VERIFY(!bar->isVisible());
}

void MainWindowTest::toolbarReadsLeftToRight() {
  test::ShownWindow ed;
  QList<QPushButton*> buttons = ed.toolbar()->findChildren<QPushButton*>();
  // Step and continue show during debug runs only.
  buttons.removeIf([](QPushButton* b) { return !b->isVisible(); });
  // findChildren() follows the order of the object tree, not the screen, so the buttons are sorted
  // by their x position.
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  QStringList texts;
  for (QPushButton* b : buttons) texts << b->text();
  QCOMPARE(texts, (QStringList{"🎬 一键运行", "▶ 运行", "⏹ 停止", "🐞 调试", "💾 保存", "📄 新建", "📂 打开", "📖 示例",
                               "📜 更新日志"}));
  // right() is the last pixel column inside the button: 899 is the window's last column, and 2
  // more are left as margin.
  QCOMPARE(buttons.last()->geometry().right(), 900 - 1 - 2);
  QCOMPARE(ed.toolbar()->height(), 36);
}

void MainWindowTest::ctrlReturnRunsWithoutChangingTheText() {
  test::ShownWindow ed;
  // Shared with the runner, so the string lives as long as either needs it. It is read only once
  // the window is idle and the runner has written it.
  auto ran = std::make_shared<std::string>();
  ed.run_host()->set_runner([ran](std::string_view source, const RunExtras&) {
    *ran = source;
    return empty_run_result();
  });
  // The cursor in the middle of a line: nothing splits it.
  const QString program = QStringLiteral("/being/\nprint(\"hi\")");
  ed.document()->replace_text(program);
  QPlainTextEdit* editor = ed.code_editor()->editor();
  editor->moveCursor(QTextCursor::End);
  // One step left of the end puts the cursor between the closing quote and the bracket, where a
  // plain Return would split the line.
  editor->moveCursor(QTextCursor::Left);
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  wait_until_idle(ed);
  QCOMPARE(*ran, program.toStdString());
  QCOMPARE(ed.document()->text(), program);
  QCOMPARE(output_texts(*ed.output()).last(), QStringLiteral("✅ 运行成功"));
}

void MainWindowTest::closingTheWindowEndsTheEventLoopDuringARun() {
  test::ShownWindow ed;
  // The count starts at 0, so acquire() blocks until the release at the end. The runner holds its
  // own share of the gate, which therefore outlives this function if the runner still needs it.
  auto gate = std::make_shared<std::binary_semaphore>(0);
  ed.run_host()->set_runner([gate](std::string_view, const RunExtras&) {
    gate->acquire();  // a program that never ends while the window is open
    return RunResult{};
  });
  ed.run_host()->run_code();
  QCOMPARE(exec_until_closed(ed), 0);
  // The loop ended although the program is still blocked in acquire(): closing did not wait for
  // the run.
  QVERIFY(ed.run_host()->running());
  gate->release();
}

// A program that asks again and again: each close of the dialog brings
// the next question, and the window still closes at once.
void MainWindowTest::closingTheWindowWithTheInputDialogOpen() {
  test::ShownWindow ed;
  ed.document()->replace_text("/being/\nfor(10000):\n    a = input(\"再来？\")\n");
  // The replaced text counts as saved, so it is no unsaved change when the window closes.
  ed.document()->mark_saved();
  ed.run_host()->run_code();
  // The close must find the dialog open, so wait for the first question before starting the loop.
  QVERIFY(test::wait_for_window<QInputDialog>());
  QCOMPARE(exec_until_closed(ed), 0);
  QVERIFY(!ed.root()->isVisible());
  // Thousands of questions are still to come, so the run is stopped here.
  ed.run_host()->stop();
}

// The button is offered only while a run is under way; it and Ctrl+F2
// (also in quick-run mode, where the toolbar is hidden) stop the run.
void MainWindowTest::stopButtonAndKeyFollowTheRun() {
  test::ShownWindow ed;
  QPushButton* stop = ed.toolbar()->stop_button();
  QCOMPARE(stop->text(), QStringLiteral("⏹ 停止"));
  QVERIFY(!stop->isEnabled());
  // An hour's wait: within the test the run ends only by being stopped.
  ed.document()->replace_text("/being/\nwait(3600)\n");

  ed.run_host()->run_code();
  QTRY_VERIFY(stop->isEnabled());
  QTest::mouseClick(stop, Qt::LeftButton);
  // Checked without waiting: the run counts as stopped, and the button is disabled, as soon as the
  // click has been handled.
  QVERIFY(!ed.run_host()->running());
  QVERIFY(!stop->isEnabled());
  QCOMPARE(output_texts(*ed.output()).last(), QStringLiteral("⏹ 已停止"));

  // With the toolbar hidden, the second stop can come only from the key, which is sent to the
  // window itself and not to the editor.
  ed.quick()->quick_run();
  QTRY_VERIFY(ed.run_host()->running());
  QVERIFY(!ed.toolbar()->isVisible());
  ed.root()->activateWindow();  // keys reach shortcuts of the active window
  QVERIFY(QTest::qWaitForWindowActive(ed.root()));
  QTest::keyClick(ed.root(), Qt::Key_F2, Qt::ControlModifier);
  QVERIFY(!ed.run_host()->running());
  ed.quick()->quick_exit();
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
