// A program too long to check on the interface thread is checked on the
// worker: its marks, colours and hints arrive once the check comes back,
// match those of a check made at once, and a check of a text that has been
// typed over since is dropped.
#include <QCoreApplication>
#include <QTest>

#include "editor_support.h"
#include "ide/editor/check_runner.h"
#include "ide/editor/line_marks.h"

using namespace kiv;
using kiv::test::ShownEditor;
using kiv::test::style_runs;

namespace {

constexpr int LINES = ide::CodeEditor::QUICK_LINES + 600;
constexpr int UNKNOWN_LINE = 1500;   // "p": no statement
constexpr int ODD_INDENT_LINE = 21;  // three blanks under a loop

// "/being/", then "print(1)" lines, with a loop whose body is indented by
// three blanks, and `unknown` on line UNKNOWN_LINE.
QString long_program(int unknown = UNKNOWN_LINE) {
  QStringList lines{QStringLiteral("/being/")};
  while (lines.size() < LINES) {
    const int line = static_cast<int>(lines.size()) + 1;
    if (line == unknown)
      lines << QStringLiteral("p");
    else if (line == ODD_INDENT_LINE - 1)
      lines << QStringLiteral("for(2):");
    else if (line == ODD_INDENT_LINE)
      lines << QStringLiteral("   print(2)");
    else
      lines << QStringLiteral("print(1)");
  }
  return lines.join(QLatin1Char('\n'));
}

QStringList all_runs(const ide::ProgramDocument& doc) {
  QStringList out;
  for (int line = 1; line <= doc.text_document()->blockCount(); ++line) out << style_runs(doc, line);
  return out;
}

void replace_line(ide::ProgramDocument& doc, int line, const QString& text) {
  QTextCursor cur(doc.text_document()->findBlockByNumber(line - 1));
  cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cur.insertText(text);
}

}  // namespace

class LongProgramCheckTest : public QObject {
  Q_OBJECT
 private slots:
  void checkedOnTheWorkerAsAtOnce();
  void checkOfAnOlderTextIsDropped();
};

void LongProgramCheckTest::checkedOnTheWorkerAsAtOnce() {
  ShownEditor shown;
  shown.load(long_program());
  shown.code->start_check();
  // Nothing is laid over the text before the check comes back.
  QVERIFY(shown.code->highlight_pending());
  QCOMPARE(shown.code->marks()->count(), 0);
  QCOMPARE(style_runs(shown.doc, 2), QString());

  QTRY_VERIFY_WITH_TIMEOUT(!shown.code->highlight_pending(), 10000);
  QCOMPARE(shown.code->marks()->lines(), QList<int>{UNKNOWN_LINE});
  QCOMPARE(style_runs(shown.doc, 2), QStringLiteral("kw_print@0+5"));
  QVERIFY(!shown.code->marks()->hint_on(ODD_INDENT_LINE).isEmpty());

  const QStringList from_worker = all_runs(shown.doc);
  const QStringList messages = shown.code->marks()->messages_on(UNKNOWN_LINE);
  shown.code->highlight_code();
  QCOMPARE(all_runs(shown.doc), from_worker);
  QCOMPARE(shown.code->marks()->messages_on(UNKNOWN_LINE), messages);
}

void LongProgramCheckTest::checkOfAnOlderTextIsDropped() {
  ShownEditor shown;
  shown.load(long_program());
  shown.code->start_check();
  // Typed over while the worker checks: the unknown word moves down.
  replace_line(shown.doc, UNKNOWN_LINE, QStringLiteral("print(3)"));
  replace_line(shown.doc, UNKNOWN_LINE + 300, QStringLiteral("q"));
  QVERIFY(shown.code->check_runner()->wait_for_workers(10000));
  QCoreApplication::sendPostedEvents();
  QCOMPARE(shown.code->marks()->lines(), QList<int>{});
  QVERIFY(shown.code->highlight_pending());  // the edit's own check is still to come

  QTRY_VERIFY_WITH_TIMEOUT(!shown.code->highlight_pending(), 10000);
  QCOMPARE(shown.code->marks()->lines(), QList<int>{UNKNOWN_LINE + 300});
  QCOMPARE(style_runs(shown.doc, UNKNOWN_LINE), QStringLiteral("kw_print@0+5"));
}

QTEST_MAIN(LongProgramCheckTest)
#include "long_program_check_test.moc"
