// Hints for full-width punctuation: which marks of a line count (outside
// quoted text and comments), and where the hints stand in a failed run's
// report.
#include <QTest>

#include "stage/punctuation_hints.h"
#include "stage_support.h"

using namespace kiv;

// Two slots call the hint functions directly with hand-made lines and diagnostics. The last drives
// a whole run and reads the output panel, so it also covers where the hints stand among the other
// lines.
class PunctuationHintsTest : public QObject {
  Q_OBJECT
 private slots:
  void marksOutsideQuotes_data();
  void marksOutsideQuotes();
  void oneHintPerNamedLine();
  void hintsFollowTheDiagnosticsOfARun();
};

void PunctuationHintsTest::marksOutsideQuotes_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("marks");
  // The marks column holds the distinct marks that count, in order of first appearance; an empty
  // string means that none count.
  QTest::newRow("parentheses") << "print（\"hi\"）" << "（）";
  QTest::newRow("colon") << "if a = 1：" << "：";
  QTest::newRow("comma between texts") << "print(\"a\"，\"b\")" << "，";
  QTest::newRow("inside ASCII quotes") << "print(\"你好，世界（1）\")" << "";
  QTest::newRow("inside single quotes") << "a = '：' and b" << "";
  // The full-width quotes count as marks themselves but still enclose text: the ， between them is
  // not listed.
  QTest::newRow("full-width quotes, text kept") << "print(“你好，世界”)" << "“”";
  QTest::newRow("each mark once, in order") << "print（“a”）（" << "（“”）";
  QTest::newRow("comment after arrow") << "a = 1 ← 说明（一）" << "";
  QTest::newRow("caret comment") << "a = ^（注）^1" << "";
  QTest::newRow("plain ASCII") << "print(\"hi\")" << "";
}

void PunctuationHintsTest::marksOutsideQuotes() {
  QFETCH(QString, line);
  QFETCH(QString, marks);
  QCOMPARE(stage::full_width_marks(line), marks);
}

// Two diagnostics on one line give one hint; lines without marks, without
// a number or beyond the text give none.
void PunctuationHintsTest::oneHintPerNamedLine() {
  const QString source = QStringLiteral("/being/\nprint（“hi”）\nfor a\nif a：");
  const std::vector<Diagnostic> errors = {{2, "a"}, {2, "b"}, {3, "c"}, {-1, "d"}, {9, "e"}, {4, "f"}};
  // The opening and closing quotes share one ASCII counterpart, so the four marks （“”） become
  // three characters: (").
  QCOMPARE(stage::punctuation_hints(source, errors),
           (QStringList{"💡 第 2 行有中文标点 （“”），代码里要用英文标点 (\")", "💡 第 4 行有中文标点 ：，代码里要用英文标点 :"}));
}

void PunctuationHintsTest::hintsFollowTheDiagnosticsOfARun() {
  test::StageFixture f;
  f.run("/being/\nprint（\"hi\"）\nprint(\"ok\")\nif 1 = 1：\n    print(\"a\")");
  const QList<test::OutputLine> lines = test::output_lines(*f.out);
  QStringList texts, styles;
  for (const test::OutputLine& l : lines) {
    texts << l.text;
    styles << l.style;
  }
  QCOMPARE(texts, (QStringList{"⏳ 运行中...", "[第 2 行] Signal unknown. 未知信号（这是啥？）。 print（\"hi\"）",
                               "[第 4 行] Signal unknown. 未知信号（这是啥？）。 if 1 = 1：",
                               "💡 第 2 行有中文标点 （），代码里要用英文标点 ()",
                               "💡 第 4 行有中文标点 ：，代码里要用英文标点 :", "❌ 运行出错"}));
  QCOMPARE(styles, (QStringList{"info", "error", "error", "info", "info", "error"}));
}

QTEST_MAIN(PunctuationHintsTest)
#include "punctuation_hints_test.moc"
