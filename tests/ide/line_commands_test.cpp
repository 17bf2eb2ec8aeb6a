// Line commands of the main window, pressed in the editor: Ctrl+/ turns
// lines into KIV comments and back, Ctrl+G moves to a line.
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>

#include "core/parser/parse.h"
#include "ide/editor/comment_toggle.h"
#include "ide/files/program_document.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;

namespace {

void select(ide::EditorView* editor, int anchor, int position) {
  QTextCursor cur = editor->textCursor();
  cur.setPosition(anchor);
  cur.setPosition(position, QTextCursor::KeepAnchor);
  editor->setTextCursor(cur);
}

// The statements the parser finds in `text`, or -1 when it reports faults.
int statement_count(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const ParseResult r = parse(std::string_view(utf8.constData(), size_t(utf8.size())));
  return r.nodes ? int(r.nodes->size()) : -1;
}

}  // namespace

class LineCommandsTest : public QObject {
  Q_OBJECT
  QTemporaryDir data_;

 private slots:
  void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
  void commentToggleRoundTrip_data();
  void commentToggleRoundTrip();
  void alreadyCommentedLinesAreNotWrappedAgain();
  void goToLine();
};

// `text` follows "/being/\n"; the selection is given in positions of `text`.
void LineCommandsTest::commentToggleRoundTrip_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("commented");
  QTest::addColumn<bool>("whole");  // every line of `text` became a comment
  QTest::newRow("the cursor's line") << "print(\"a\")\nprint(\"b\")" << 2 << 2 << "^print(\"a\")^\nprint(\"b\")"
                                     << false;
  QTest::newRow("indented Chinese line") << "for(2):\n    print(\"你好 😀\")" << 12 << 12
                                         << "for(2):\n    ^print(\"你好 😀\")^" << false;
  QTest::newRow("selected lines, blank one kept")
      << "for(2):\n\n    print(\"x\")" << 0 << 20 << "^for(2):^\n\n    ^print(\"x\")^" << true;
  // Its own carets would pair with the wrapping ones and leave code behind.
  QTest::newRow("line holding a caret") << "a = 1 ^n^ + 2" << 0 << 0 << "← a = 1 ^n^ + 2" << true;
  QTest::newRow("caret inside quotes") << "print(\"^_^\")" << 0 << 0 << "← print(\"^_^\")" << true;
}

// Ctrl+/ comments, the parser then sees no statement there, and Ctrl+/
// again gives the text back.
void LineCommandsTest::commentToggleRoundTrip() {
  QFETCH(QString, text);
  QFETCH(int, anchor);
  QFETCH(int, position);
  QFETCH(QString, commented);
  QFETCH(bool, whole);
  test::ShownWindow ed;
  const QString head = QStringLiteral("/being/\n");
  ed.document()->replace_text(head + text);
  ide::EditorView* editor = ed.code_editor()->editor();
  select(editor, head.size() + anchor, head.size() + position);

  QTest::keyClick(editor, Qt::Key_Slash, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), head + commented);
  if (whole) QCOMPARE(statement_count(ed.document()->text()), statement_count(head));
  QTest::keyClick(editor, Qt::Key_Slash, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), head + text);
}

// A selection mixing comments and code comments the code only; once all
// are comments the next toggle takes every mark off.
void LineCommandsTest::alreadyCommentedLinesAreNotWrappedAgain() {
  QCOMPARE(ide::comment_line(QStringLiteral("  x = 1")), QStringLiteral("  ^x = 1^"));
  QVERIFY(ide::is_commented(QStringLiteral("  ^x = 1^")));
  QVERIFY(!ide::is_commented(QStringLiteral("^a^ b ^c^")));
  QCOMPARE(ide::uncomment_line(QStringLiteral("← a ^n^")), QStringLiteral("a ^n^"));

  test::ShownWindow ed;
  ed.document()->replace_text(QStringLiteral("^a = 1^\nb = 2"));
  ide::EditorView* editor = ed.code_editor()->editor();
  select(editor, 0, 12);
  QTest::keyClick(editor, Qt::Key_Slash, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), QStringLiteral("^a = 1^\n^b = 2^"));
  QTest::keyClick(editor, Qt::Key_Slash, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), QStringLiteral("a = 1\nb = 2"));
}

// Ctrl+G asks for a number (clamped to the text's lines) and puts the
// cursor at that line's start.
void LineCommandsTest::goToLine() {
  test::ShownWindow ed;
  QStringList lines;
  for (int i = 1; i <= 200; ++i) lines << QStringLiteral("x = %1").arg(i);
  ed.document()->replace_text(lines.join(QLatin1Char('\n')));
  ide::EditorView* editor = ed.code_editor()->editor();
  editor->setFocus();
  QStringList asked;
  kiv::test::Answer<QInputDialog> answer([&](QInputDialog* d) {
    asked << d->labelText();
    d->setIntValue(150);
    d->accept();
  });
  QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(asked, QStringList{QStringLiteral("行号 (1 - 200):")});
  QCOMPARE(editor->textCursor().blockNumber(), 149);
  QCOMPARE(editor->textCursor().positionInBlock(), 0);
  QVERIFY(editor->first_visible_block().blockNumber() > 100);
  QCOMPARE(ed.root()->focusWidget(), editor);
}

QTEST_MAIN(LineCommandsTest)
#include "line_commands_test.moc"
