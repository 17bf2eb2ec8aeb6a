// The run host as the window sees it in its output: the lines of a
// finished run, the busy warning, live output, the input dialog and key
// capture. Programs are played by a scripted runner that uses the host
// callbacks the way the interpreter does.
#include <atomic>
#include <memory>
#include <semaphore>
#include <stdexcept>

#include <QInputDialog>
#include <QTest>

#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "stage_support.h"

using namespace kiv;

namespace {

// Starts from the empty result and replaces only the diagnostics. Without an argument there are
// none, which the host reports as a success.
RunResult result_with(std::vector<Diagnostic> errors = {}) {
  RunResult r = empty_run_result();
  r.errors = std::move(errors);
  return r;
}

using Fixture = kiv::test::StageFixture;

const QString RUNNING = QStringLiteral("⏳ 运行中...");

}  // namespace

// Qt Test stores column values in QVariant, so the vector type needs this declaration before it
// can be a column or be fetched. The macro has to stand at global scope.
Q_DECLARE_METATYPE(std::vector<kiv::Diagnostic>)

class RunHostTest : public QObject {
  Q_OBJECT
 private slots:
  void finishedRunLines_data();
  void finishedRunLines();
  void secondRunWhileBusyOnlyWarns();
  void printedLinesShowWhileRunningAndKeepOrder();
  void failingInterpreterIsReportedWithoutLine();
  void inputDialogAnswers_data();
  void inputDialogAnswers();
  void inputTimeOutClosesTheDialog();
  void keyCaptureCollectsUntilTheRunEnds();
  void realParserDiagnosticsReachTheOutput();
};

void RunHostTest::finishedRunLines_data() {
  QTest::addColumn<std::vector<Diagnostic>>("errors");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QStringList>("styles");
  QTest::newRow("success") << std::vector<Diagnostic>{} << QStringList{RUNNING, "", "✓ 程序运行完毕", "✅ 运行成功"}
                           << QStringList{"info", "", "success", "success"};
  QTest::newRow("syntax error") << std::vector<Diagnostic>{{3, "Syntax noise detected. x"}}
                                << QStringList{RUNNING, "[第 3 行] Syntax noise detected. x", "❌ 运行出错"}
                                << QStringList{"info", "error", "error"};
  QTest::newRow("no line for -1 and 0") << std::vector<Diagnostic>{{-1, "boom"}, {0, "zero"}, {12, "twelve"}}
                                        << QStringList{RUNNING, "boom", "zero", "[第 12 行] twelve", "❌ 运行出错"}
                                        << QStringList{"info", "error", "error", "error", "error"};
}

void RunHostTest::finishedRunLines() {
  QFETCH(std::vector<Diagnostic>, errors);
  QFETCH(QStringList, texts);
  QFETCH(QStringList, styles);
  Fixture f;
  f.host.set_runner([errors](std::string_view, const RunExtras&) { return result_with(errors); });
  f.run_to_end(5000);
  const auto& lines = f.out.lines();
  QCOMPARE(f.lines(), texts);
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].text.isEmpty()) QCOMPARE(lines[i].style, styles[qsizetype(i)]);
}

void RunHostTest::secondRunWhileBusyOnlyWarns() {
  Fixture f;
  auto gate = std::make_shared<std::binary_semaphore>(0);
  f.host.set_runner([gate](std::string_view, const RunExtras&) {
    gate->acquire();
    return result_with();
  });
  f.host.run_code();
  QVERIFY(f.host.running());
  f.host.run_code();
  const auto& lines = f.out.lines();
  QCOMPARE(f.lines(), (QStringList{RUNNING, "⚠️ 程序还在运行中，请稍候"}));
  QCOMPARE(lines[1].style, QStringLiteral("info"));
  gate->release();
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(f.lines().last(), QStringLiteral("✅ 运行成功"));
}

void RunHostTest::printedLinesShowWhileRunningAndKeepOrder() {
  Fixture f;
  auto gate = std::make_shared<std::binary_semaphore>(0);
  f.host.set_runner([gate](std::string_view, const RunExtras& x) {
    x.callbacks.print("first", 33);
    gate->acquire();
    x.callbacks.print("plain", std::nullopt);
    for (int i = 0; i < 300; ++i) x.callbacks.print(std::to_string(i), 32);
    return result_with();
  });
  f.host.run_code();
  QTRY_COMPARE(f.lines(), (QStringList{RUNNING, "first"}));
  QVERIFY(f.host.running());
  QCOMPARE(f.out.lines()[1].color, std::optional<int>(33));

  gate->release();
  QTRY_VERIFY(!f.host.running());
  QStringList expected{RUNNING, "first", "plain"};
  for (int i = 0; i < 300; ++i) expected << QString::number(i);
  expected << ""
           << "✓ 程序运行完毕"
           << "✅ 运行成功";
  QCOMPARE(f.lines(), expected);
  QCOMPARE(f.out.lines()[2].color, std::nullopt);
}

void RunHostTest::failingInterpreterIsReportedWithoutLine() {
  Fixture f;
  f.host.set_runner([](std::string_view, const RunExtras&) -> RunResult { throw std::runtime_error("boom"); });
  f.run_to_end(5000);
  QCOMPARE(f.lines(), (QStringList{RUNNING, "运行时错误: boom", "❌ 运行出错"}));
  QVERIFY(f.host.buttons()->empty());
  QVERIFY(f.host.env()->variables().empty());
}

void RunHostTest::inputDialogAnswers_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("accept");
  QTest::addColumn<QString>("answer");
  QTest::newRow("typed and OK") << "小明 Tom" << true << "小明 Tom";
  // Accepting an empty field and cancelling give the program the same answer, "", so a program
  // cannot tell them apart.
  QTest::newRow("nothing and OK") << "" << true << "";
  QTest::newRow("cancelled") << "ignored" << false << "";
}

void RunHostTest::inputDialogAnswers() {
  QFETCH(QString, typed);
  QFETCH(bool, accept);
  QFETCH(QString, answer);
  Fixture f;
  auto got = std::make_shared<std::string>("unset");
  f.host.set_runner([got](std::string_view, const RunExtras& x) {
    *got = x.callbacks.input("你叫什么？");
    x.callbacks.print("after", std::nullopt);
    return result_with();
  });
  f.host.run_code();
  auto* dlg = test::wait_for_window<QInputDialog>();
  QVERIFY(dlg);
  QCOMPARE(dlg->windowTitle(), QStringLiteral("KIV 输入"));
  QCOMPARE(dlg->labelText(), QStringLiteral("你叫什么？"));
  QVERIFY(!dlg->isModal());  // the window's Stop button stays within reach
  QVERIFY(f.host.running());
  dlg->setTextValue(typed);
  accept ? dlg->accept() : dlg->reject();
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(QString::fromStdString(*got), answer);
  QVERIFY(f.lines().contains("after"));
}

// The run goes on with "" and no dialog is left behind to take an answer
// that nobody waits for.
void RunHostTest::inputTimeOutClosesTheDialog() {
  Fixture f;
  // Short enough to pass while nobody answers; it must be set before the run that asks for input.
  f.host.set_input_timeout(std::chrono::milliseconds(300));
  auto got = std::make_shared<std::string>("unset");
  f.host.set_runner([got](std::string_view, const RunExtras& x) {
    *got = x.callbacks.input("你叫什么？");
    return result_with();
  });
  f.host.run_code();
  QVERIFY(test::wait_for_window<QInputDialog>());
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(*got, std::string());
  // Polled, because the dialog may disappear slightly after the run has ended.
  QTRY_VERIFY(!test::visible_window<QInputDialog>());
}

void RunHostTest::keyCaptureCollectsUntilTheRunEnds() {
  Fixture f;
  // Two gates fix the order: opened says that capture was requested, and typed keeps the runner
  // from reading before the keys have been sent.
  auto opened = std::make_shared<std::binary_semaphore>(0);
  auto typed = std::make_shared<std::binary_semaphore>(0);
  auto reads = std::make_shared<std::vector<std::string>>();
  f.host.set_runner([=](std::string_view, const RunExtras& x) {
    x.callbacks.key_start();
    opened->release();
    typed->acquire();
    reads->push_back(x.callbacks.key_read());
    reads->push_back(x.callbacks.key_read());
    return result_with();  // capture left open: the run's end closes it
  });
  f.host.run_code();
  // This blocks the test's thread without running its event loop, so key_start has to return
  // without waiting for that thread. The capture may be installed only later, hence the polling on
  // the next line.
  opened->acquire();
  QTRY_VERIFY(f.host.key_capture().installed());
  QWindow* w = f.root.windowHandle();
  QTest::keyClick(w, Qt::Key_A);
  QTest::keyClick(w, Qt::Key_B);
  QTest::keyClick(w, Qt::Key_Shift);
  QTest::keyClick(w, Qt::Key_Return);
  QTest::keyClick(w, Qt::Key_Left);
  typed->release();
  QTRY_VERIFY(!f.host.running());
  // Printable keys come as their characters and special keys as bracketed names, while Shift alone
  // adds nothing. The first read empties the buffer, so the second returns "".
  QCOMPARE(*reads, (std::vector<std::string>{"ab[Return][Left]", ""}));

  QVERIFY(!f.host.keys().listening());
  QVERIFY(!f.host.key_capture().installed());
  // A key sent after the run must not be collected, or the next program would start with stale
  // input.
  QTest::keyClick(w, Qt::Key_C);
  QCOMPARE(f.host.keys().read_key_buf(), std::string());
}

// The real interpreter: the output shows the parser's diagnostic for line 1.
void RunHostTest::realParserDiagnosticsReachTheOutput() {
  Fixture f;
  f.program.text = "hello";
  f.run_to_end(5000);
  const QStringList texts = f.lines();
  QCOMPARE(texts.size(), 3);
  QVERIFY(texts[1].startsWith("[第 1 行] 找不到程序入口："));
  QCOMPARE(texts[2], QStringLiteral("❌ 运行出错"));
  QVERIFY(!f.stage->drawn_count());
}

QTEST_MAIN(RunHostTest)
#include "run_host_test.moc"
