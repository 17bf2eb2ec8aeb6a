// Where the diagnostics and hints of a finished run stand in its report:
// Chinese first, each hint under its line's diagnostic; and which program
// line each notice is about, kept beside its text for the window's links.
#include <QTest>

#include "stage_support.h"

using namespace kiv;

class RunReportTest : public QObject {
  Q_OBJECT
 private slots:
  void hintsFollowTheirDiagnostics();
  void aHintOnASoundRunComesBeforeItsSuccess();
  void aFailingHandlerIsAboutItsLine();
  void aBodyFaultNamesTheLineItStandsOn();
};

void RunReportTest::hintsFollowTheirDiagnostics() {
  test::StageFixture f;
  f.run("/being/\nprint（\"hi\"）\nprint(\"ok\")\nif 1 = 1：\n    print(\"a\")");
  const auto& lines = f.out.lines();
  QStringList texts, styles;
  QList<int> about;
  for (const test::RecordedLine& l : lines) {
    texts << l.text;
    styles << l.style;
    about << l.about_line;
  }
  QCOMPARE(texts,
           (QStringList{"⏳ 运行中...", "[第 2 行] 看不懂这一行：print（\"hi\"） (Signal unknown)",
                        "💡 [第 2 行] 这一行有中文标点 （ ），代码里要用英文标点 ( )，改成：print(\"hi\")",
                        "[第 4 行] 看不懂这一行：if 1 = 1： (Signal unknown)",
                        "💡 [第 4 行] 这一行有中文标点 ：，代码里要用英文标点 :，改成：if 1 = 1:", "❌ 运行出错"}));
  QCOMPARE(styles, (QStringList{"info", "error", "info", "error", "info", "error"}));
  // The hints name their lines too, but the diagnostic above each leads there.
  QCOMPARE(about, (QList<int>{0, 2, 0, 4, 0, 0}));
}

void RunReportTest::aHintOnASoundRunComesBeforeItsSuccess() {
  test::StageFixture f;
  f.run("/being/\nn = 1\nfor n:\n    n = 0\n");
  QStringList texts;
  for (const test::RecordedLine& l : f.out.lines()) texts << l.text;
  QCOMPARE(texts.size(), 5);
  QVERIFY(texts[1].startsWith("💡 [第 3 行] for n:"));
  QCOMPARE(texts.last(), QStringLiteral("✅ 运行成功"));
}

void RunReportTest::aFailingHandlerIsAboutItsLine() {
  test::StageFixture f;
  f.run("/being/\n/bot/b/txt/\"b\"/c=31/x=0/y=0\n    print(zz)\n");
  const size_t before = f.out.lines().size();
  f.click("b");
  QTRY_VERIFY(f.out.lines().size() > before);
  const test::RecordedLine& failure = f.out.lines().back();
  QVERIFY2(failure.text.startsWith("[第 3 行] "), qPrintable(failure.text));
  QCOMPARE(failure.style, QStringLiteral("error"));
  QCOMPARE(failure.about_line, 3);
}

// The diagnostic keeps its /def/ line; the line under it leads to the body's.
void RunReportTest::aBodyFaultNamesTheLineItStandsOn() {
  test::StageFixture f;
  f.run("/being/\n/def/(f):\n    print(\"a\")\n    zz zz\ndef f\n");
  QStringList texts;
  QList<int> about;
  for (const test::RecordedLine& l : f.out.lines()) {
    texts << l.text;
    about << l.about_line;
  }
  QCOMPARE(texts, (QStringList{"⏳ 运行中...",
                               "[第 2 行] 参数不对：函数 f 的函数体第 2 行有错: Signal unknown. 未知信号（这是啥？）。 "
                               "函数体语句无法识别: zz zz (Argument error)",
                               "  ↳ 函数体里出错的语句在第 4 行", "❌ 运行出错"}));
  QCOMPARE(about, (QList<int>{0, 2, 4, 0}));
}

QTEST_MAIN(RunReportTest)
#include "run_report_test.moc"
