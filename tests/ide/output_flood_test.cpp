// A program that prints a great deal: the panel takes printed lines in
// batches, keeps the newest ten thousand under a notice of how many gave
// way, and the run's own output list stays complete. (How quickly the
// window answers meanwhile is measured in bench/output_flood_bench.cpp.)
#include <optional>

#include <QTest>
#include <QWidget>

#include "core/interp/session.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::output_lines;
using kiv::test::output_texts;

namespace {

const QString NOTICE = QStringLiteral("…（前面 %1 行已省略）");

// A run host that writes into a real panel, as the window's does.
struct PanelHost {
  QWidget root;
  QString program;
  ide::OutputPanel* panel = new ide::OutputPanel(&root);
  stage::StageView* stage = new stage::StageView(&root);
  stage::RunHost host{{[this] { return program; }, [] { return std::optional<QString>(); }},
                      panel,
                      stage,
                      &root,
                      ide::application_folder()};
};

}  // namespace

class OutputFloodTest : public QObject {
  Q_OBJECT
 private slots:
  void printedLinesWaitForTheNextFrame();
  void noticesComeAfterTheLinesPrintedBefore();
  void keepsTheNewestLinesUnderANotice();
  void clearingForgetsWhatWasDropped();
  void aLongRunKeepsItsWholeOutputList();
};

// The first line shows at once; what follows within the same frame waits
// for its end and then goes in as one.
void OutputFloodTest::printedLinesWaitForTheNextFrame() {
  ide::OutputPanel panel;
  panel.append_output("0", 32);
  QCOMPARE(output_texts(panel), QStringList{"0"});
  for (int i = 1; i < 1000; ++i) panel.append_output(QString::number(i), 32);
  QCOMPARE(output_texts(panel).size(), 1);
  QTRY_COMPARE(output_texts(panel).size(), 1000);
  QCOMPARE(output_texts(panel).last(), QStringLiteral("999"));
  QCOMPARE(output_lines(panel).last().style, QStringLiteral("c32"));
}

void OutputFloodTest::noticesComeAfterTheLinesPrintedBefore() {
  ide::OutputPanel panel;
  panel.append_output("a", std::nullopt);
  panel.append_output("b", 33);
  panel.log("c", ui::OutputStyle::Error);
  const auto lines = output_lines(panel);
  QCOMPARE(output_texts(panel), (QStringList{"a", "b", "c"}));
  QCOMPARE(lines[1].style, QStringLiteral("c33"));
  QCOMPARE(lines[2].style, QStringLiteral("error"));
}

void OutputFloodTest::keepsTheNewestLinesUnderANotice() {
  ide::OutputPanel panel;
  const qsizetype limit = stage::OUTPUT_LINE_LIMIT;
  for (qsizetype i = 1; i <= limit + 5; ++i) panel.append_output(QString::number(i), std::nullopt);
  panel.flush_printed();
  QStringList texts = output_texts(panel);
  QCOMPARE(texts.size(), limit + 1);
  QCOMPARE(texts.first(), NOTICE.arg(5));
  QCOMPARE(output_lines(panel).first().style, QStringLiteral("info"));
  QCOMPARE(texts[1], QStringLiteral("6"));
  QCOMPARE(texts.last(), QString::number(limit + 5));

  // A batch that itself left lines out adds them to the count.
  stage::PrintedLines batch;
  for (qsizetype i = 0; i < limit + 3; ++i) batch.add({QStringLiteral("b"), 34});
  panel.append_outputs(batch);
  panel.log("done", ui::OutputStyle::Success);
  // So many lines are drawn over several frames, the notice after them.
  QTRY_COMPARE(output_texts(panel).last(), QStringLiteral("done"));
  texts = output_texts(panel);
  QCOMPARE(texts.size(), limit + 1);
  QCOMPARE(texts.first(), NOTICE.arg(limit + 5 + 3 + 1));
  QCOMPARE(texts[1], QStringLiteral("b"));
  QCOMPARE(texts.last(), QStringLiteral("done"));
}

void OutputFloodTest::clearingForgetsWhatWasDropped() {
  ide::OutputPanel panel;
  for (qsizetype i = 0; i < stage::OUTPUT_LINE_LIMIT + 1; ++i) panel.append_output("x", std::nullopt);
  panel.flush_printed();
  panel.append_output("waiting", std::nullopt);
  panel.clear_output();
  panel.log("fresh", ui::OutputStyle::Info);
  panel.flush_printed();  // whatever still waited for a frame
  QCOMPARE(output_texts(panel), QStringList{"fresh"});
  QCOMPARE(panel.omitted(), 0);
}

// The panel drops what the run itself still holds.
void OutputFloodTest::aLongRunKeepsItsWholeOutputList() {
  PanelHost f;
  auto printed = std::make_shared<size_t>(0);
  f.host.set_runner([printed](std::string_view source, const RunExtras& extras) {
    RunResult r = Session(extras).run(source);
    *printed = r.output ? r.output->size() : 0;
    return r;
  });
  f.program = "/being/\nfor(150):\n    for(100):\n        print(\"x\")\nprint(\"end\")";
  f.host.run_code();
  QTRY_VERIFY_WITH_TIMEOUT(!f.host.running(), 10000);
  QCOMPARE(*printed, size_t(15001));
  QTRY_COMPARE(output_texts(*f.panel).last(), QStringLiteral("✅ 运行成功"));
  const QStringList texts = output_texts(*f.panel);
  QCOMPARE(texts.size(), stage::OUTPUT_LINE_LIMIT + 1);
  // Written were the running notice, the printed lines and three closing
  // lines; all but the newest ten thousand gave way.
  QCOMPARE(texts.first(), NOTICE.arg(1 + 15001 + 3 - stage::OUTPUT_LINE_LIMIT));
  QCOMPARE(texts.mid(texts.size() - 5), (QStringList{"x", "end", "", "✓ 程序运行完毕", "✅ 运行成功"}));
}

QTEST_MAIN(OutputFloodTest)
#include "output_flood_test.moc"
