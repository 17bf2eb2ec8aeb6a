// Syntax colouring: the prefix and keyword rules line by line, the red lines
// the parser cannot recognise, precedence where styles meet, and the pass
// that runs once typing pauses.
#include <QElapsedTimer>
#include <QTest>

#include "editor_support.h"
#include "ide/editor/highlight_rules.h"
#include "ide/editor/highlighter.h"

using namespace kiv;
using kiv::test::ShownEditor;
using kiv::test::style_at;
using kiv::test::style_runs;

namespace {

// Turns highlighting into short strings such as "kw_print@0+5" (style, start, length) so that
// tables can state the expected colours. The line rules are tested alone through line_spans, which
// sees one line and no parser; whole documents go through highlight_document, where the parser's
// reports add the red lines. The last tests use a shown editor to check when the delayed pass runs
// and what it does with blank text. Positions and lengths count UTF-16 units, so an emoji takes
// two.
QString describe(const std::vector<ide::StyleSpan>& spans) {
  QStringList parts;
  for (const ide::StyleSpan& s : spans)
    parts << QStringLiteral("%1@%2+%3").arg(ide::style_name(s.style)).arg(s.start).arg(s.length);
  return parts.join(QLatin1Char(' '));
}

}  // namespace

class HighlightTest : public QObject {
  Q_OBJECT
 private slots:
  void lineRules_data();
  void lineRules();
  void documentColours_data();
  void documentColours();
  void colouredOncePauseAfterTyping();
  void blankTextKeepsItsColours();
};

void HighlightTest::lineRules_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("spans");
  QTest::newRow("entry") << "/being/"
                         << "kw_entry@0+7";
  // Text inside quotes is not searched for keywords, so only print is coloured and not the for in
  // its argument.
  QTest::newRow("keyword in a string stays plain") << "print(\"for\")"
                                                   << "kw_print@0+5";
  QTest::newRow("keyword after a closed string") << "x = 'a' if b"
                                                 << "kw_ctrl@8+2";
  // A keyword needs a boundary on both sides: a letter, an underscore or a digit next to it makes
  // it part of a longer word, as this row and the next two show.
  QTest::newRow("printer") << "printer"
                           << "";
  QTest::newRow("_if") << "_if"
                       << "";
  QTest::newRow("if1") << "if1"
                       << "";
  QTest::newRow("if(") << "if("
                       << "kw_ctrl@0+2";
  QTest::newRow("(str)") << "(str)"
                         << "kw_str@1+3";
  // Chinese characters count as word characters, so a keyword touching one on either side is not
  // coloured.
  QTest::newRow("Chinese before") << "中if"
                                  << "";
  QTest::newRow("Chinese after") << "if中"
                                 << "";
  // Spans come grouped by keyword, not by position: both waits, at 0 and 22, stand before the
  // import at 10. The # does not stop the search either.
  QTest::newRow("every occurrence") << "wait(1) # import sm # wait(2)"
                                    << "kw_wait@0+4 kw_wait@22+4 kw_import@10+6";
  QTest::newRow("indented button") << "    /bot/A/txt/\"A\"/x=0/y=0"
                                   << "kw_bot@4+5";
  // The full-width space U+3000 counts as indentation, one unit wide, so the prefix is still found
  // and starts at 1.
  QTest::newRow("full-width indentation") << "\u3000/p/A/txt/\"A\"/x=0/y=0"
                                          << "kw_item@1+3";
  QTest::newRow("lone /def/ stops at line end") << "/def/"
                                                << "kw_def@0+5";
  // The colour runs through the opening parenthesis: five units of /def/ and the parenthesis make
  // 6.
  QTest::newRow("/def/ up to the paren") << "/def/(f)#x"
                                         << "kw_def@0+6";
  // With no parenthesis on the line, just one character after /def/ is coloured, so the span is 6
  // long and not 8.
  QTest::newRow("/def/ without paren") << "/def/abc"
                                       << "kw_def@0+6";
  // The one character after /def/ is an emoji of two units: 5 + 2 = 7. A fixed length of 6 would
  // cut the pair in half.
  QTest::newRow("/def/ count is characters") << "/def/😀x"
                                             << "kw_def@0+7";
  QTest::newRow("call") << "def f /a=1"
                        << "kw_def@0+4";
  QTest::newRow("slide") << "/sm/a/x=1/y=2"
                         << "kw_move@0+5";
  QTest::newRow("slide, sm: form") << "sm:/m/a/x=1/y=2"
                                   << "kw_move@0+5";
  QTest::newRow("move") << "/m/a/x=1/y=2"
                        << "kw_move@0+3";
  QTest::newRow("hide") << "/h/a/h/"
                        << "kw_hide@0+3";
  QTest::newRow("show") << "/L/a/L/"
                        << "kw_show@0+3";
  QTest::newRow("lower-case show") << "/l/a/l/"
                                   << "kw_show@0+3";
  QTest::newRow("touch event") << "/e/a/e/#print(1)"
                               << "kw_ctrl@0+3 kw_print@8+5";
  QTest::newRow("move by coordinates") << "/xym/a/x+10"
                                       << "kw_move@0+5";
  QTest::newRow("popup block") << "{pop}<ti>a<ti>{pop}"
                               << "kw_bot@0+5";
  QTest::newRow("random number, glued to its bounds") << "n = bm/1/10"
                                                      << "kw_str@4+3";
  QTest::newRow("a list's length") << "n = len(a) + 1"
                                   << "kw_str@4+3";
  QTest::newRow("reading keys") << "open key"
                                << "kw_ctrl@0+8";
  QTest::newRow("loop and else") << "for(3):"
                                 << "kw_ctrl@0+3";
  QTest::newRow("else") << "else:"
                        << "kw_ctrl@0+4";
  // The emoji fills units 0 and 1 and the space unit 2, so print starts at 3.
  QTest::newRow("emoji before keyword") << "😀 print"
                                        << "kw_print@3+5";
  QTest::newRow("blank") << "  \u3000 "
                         << "";
}

void HighlightTest::lineRules() {
  QFETCH(QString, line);
  QFETCH(QString, spans);
  QCOMPARE(describe(ide::line_spans(line)), spans);
}

// Whole passes over a document: red lines come from the parser's reports.
void HighlightTest::documentColours_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("runs");
  const QString program = QStringLiteral(
      "/being/\n"
      "    /bot/a/txt/\"A\"/z=1/x=0/y=0\n"
      "hello world if\n"
      "/def/(f)#print blah\n"
      "/def/print(x)#print(x)\n");
  // The red covers the whole line, its four spaces of indentation included: 4 + 26 = 30. No prefix
  // or keyword colour shows through.
  QTest::newRow("unrecognised attribute: red from column 0") << program << 2 << "kw_err@0+30";
  // The parser does not report this line, so its keyword keeps the ordinary colour, at 12 after
  // "hello world ".
  QTest::newRow("no form matches: not red") << program << 3 << "kw_ctrl@12+2";
  QTest::newRow("unrecognised in function body") << program << 4 << "kw_err@0+19";
  // The prefix rule alone would colour 0 to 10, through the parenthesis. The keyword print takes 5
  // to 9 out of it, which leaves the prefix colour in two pieces: 0+5 and 10+1.
  QTest::newRow("keyword wins over prefix") << "/being/\n/def/print(x)" << 2 << "kw_def@0+5 kw_print@5+5 kw_def@10+1";
}

void HighlightTest::documentColours() {
  QFETCH(QString, text);
  QFETCH(int, line);
  QFETCH(QString, runs);
  ide::ProgramDocument doc;
  doc.replace_text(text);
  // The return value must be true here, since a document with text in it gets a real pass.
  QVERIFY(ide::highlight_document(doc.text_document(), doc.text()));
  QCOMPARE(style_runs(doc, line), runs);
}

// The pass runs 300 ms after the last key release; a key typed within that
// time postpones it.
void HighlightTest::colouredOncePauseAfterTyping() {
  ShownEditor shown;
  QTest::keyClicks(shown.editor(), "print(");
  QElapsedTimer since_last_key;
  since_last_key.start();
  QCOMPARE(style_at(shown.doc, 1, 0), QString());
  // Half the delay, so the first pass is still pending when the next key arrives and has to start
  // its wait afresh.
  QTest::qWait(150);
  QTest::keyClicks(shown.editor(), "1");
  since_last_key.restart();
  QTRY_COMPARE_WITH_TIMEOUT(style_at(shown.doc, 1, 0), QStringLiteral("kw_print"), 3000);
  // The waiting above stops as soon as the colour appears, so this line is what catches a pass
  // that runs too early.
  QVERIFY(since_last_key.elapsed() >= ide::CodeEditor::HIGHLIGHT_DELAY_MS);
  const QTextBlock block = shown.doc.text_document()->firstBlock();
  // The colours sit in the block layout's formats, not in the document's own character formats, so
  // colouring is not an edit of the text.
  QCOMPARE(block.layout()->formats().front().format.foreground().color(), QColor("#569cd6"));
}

void HighlightTest::blankTextKeepsItsColours() {
  ShownEditor shown;
  shown.load("print(1)");
  shown.code->highlight_code();
  QCOMPARE(style_runs(shown.doc, 1), QStringLiteral("kw_print@0+5"));
  // Blanking the line by hand leaves the old colours until a real pass.
  QTextCursor cur(shown.doc.text_document());
  cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cur.insertText(QStringLiteral("   "));
  // The line now holds three spaces, yet the expected run is still five long: a pass over blank
  // text must leave the old formats alone rather than clear them.
  shown.code->highlight_code();
  QCOMPARE(style_runs(shown.doc, 1), QStringLiteral("kw_print@0+5"));
  // Ordinary and full-width spaces and line ends together still count as blank, and then there is
  // no plan at all, as opposed to a plan without colours.
  QVERIFY(!ide::plan_highlight(QStringLiteral(" \n\u3000\n")).has_value());
}

QTEST_MAIN(HighlightTest)
#include "highlight_test.moc"
