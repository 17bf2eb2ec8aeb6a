// Find and replace, driven by keys as the user does: Ctrl+F, typing Chinese
// into the search field, F3 / Shift+F3 and Enter / Shift+Enter with
// wrap-around, Ctrl+H with one-step undo of "全部替换", Esc.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ide/editor/diagnostic_underlines.h"
#include "ide/files/program_document.h"
#include "ide/find/find_bar.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;

namespace {

// The editor's marks other than diagnostic underlines (the text below has a
// line the parser does not understand).
QList<QTextEdit::ExtraSelection> search_marks(const QPlainTextEdit& editor) {
  QList<QTextEdit::ExtraSelection> marks = editor.extraSelections();
  marks.removeIf(ide::is_diagnostic_underline);
  return marks;
}

// Text as an input method commits it: any characters, Chinese included.
void type_text(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QPushButton* bar_button(ide::FindBar* bar, const QString& text) {
  for (QPushButton* b : bar->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Where the editor's selection starts, and what it holds.
QString selection(ide::EditorView* editor) {
  const QTextCursor cur = editor->textCursor();
  return QStringLiteral("%1:%2").arg(cur.selectionStart()).arg(cur.selectedText());
}

}  // namespace

class FindReplaceTest : public QObject {
  Q_OBJECT
  QTemporaryDir data_;

 private slots:
  void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
  void findCountsAndWrapsAround();
  void replaceAndReplaceAllInOneUndo();
};

// Three matches of 你好, the second after an emoji (two UTF-16 units).
void FindReplaceTest::findCountsAndWrapsAround() {
  test::ShownWindow ed;
  const QString text = QStringLiteral("/being/\nprint(\"你好\")\n😀 ^你好^\nprint(\"你好世界\")");
  ed.document()->replace_text(text);
  ide::EditorView* editor = ed.code_editor()->editor();
  editor->moveCursor(QTextCursor::Start);
  const int at[3] = {int(text.indexOf(QStringLiteral("你好"))), int(text.indexOf(QStringLiteral("你好"), 18)),
                     int(text.lastIndexOf(QStringLiteral("你好")))};
  auto match = [&](int i) { return QStringLiteral("%1:你好").arg(at[i]); };

  QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
  ide::FindBar* bar = ed.find_bar();
  QVERIFY(bar->isVisible());
  QVERIFY(!bar->replace_shown());
  QVERIFY(bar->search_field()->hasFocus());
  type_text(bar->search_field(), QStringLiteral("你好"));
  QCOMPARE(bar->count_label()->text(), QStringLiteral("1/3"));
  QCOMPARE(selection(editor), match(0));

  struct Step {
    QWidget* target;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* count;
    int match;
  };
  const Step steps[] = {
      {bar->search_field(), Qt::Key_Return, Qt::NoModifier, "2/3", 1},
      {bar->search_field(), Qt::Key_F3, Qt::NoModifier, "3/3", 2},
      {bar->search_field(), Qt::Key_Return, Qt::NoModifier, "1/3", 0},     // wraps to the first
      {bar->search_field(), Qt::Key_Return, Qt::ShiftModifier, "3/3", 2},  // and back to the last
      {editor, Qt::Key_F3, Qt::ShiftModifier, "2/3", 1},
      {editor, Qt::Key_F3, Qt::NoModifier, "3/3", 2},
  };
  for (const Step& s : steps) {
    QTest::keyClick(s.target, Qt::Key(s.key), s.modifiers);
    QCOMPARE(bar->count_label()->text(), QString::fromUtf8(s.count));
    QCOMPARE(selection(editor), match(s.match));
  }

  // Every match is marked, the current one in a colour of its own.
  const QList<QTextEdit::ExtraSelection> marks = search_marks(*editor);
  QCOMPARE(marks.size(), 3);
  QCOMPARE(marks[2].cursor.selectionStart(), at[2]);
  QVERIFY(marks[2].format.background() != marks[0].format.background());
  QCOMPARE(marks[0].format.background(), marks[1].format.background());

  QTest::keyClick(bar->search_field(), Qt::Key_Escape);
  QVERIFY(!bar->isVisible());
  QVERIFY(editor->hasFocus());
  QVERIFY(search_marks(*editor).isEmpty());
  QCOMPARE(ed.document()->text(), text);
}

void FindReplaceTest::replaceAndReplaceAllInOneUndo() {
  test::ShownWindow ed;
  const QString text = QStringLiteral("/being/\nprint(\"猫\")\nprint(\"猫猫\")\nprint(\"猫\")");
  ed.document()->replace_text(text);
  ide::EditorView* editor = ed.code_editor()->editor();
  editor->moveCursor(QTextCursor::Start);

  QTest::keyClick(editor, Qt::Key_H, Qt::ControlModifier);
  ide::FindBar* bar = ed.find_bar();
  QVERIFY(bar->replace_shown());
  type_text(bar->search_field(), QStringLiteral("猫"));
  QCOMPARE(bar->count_label()->text(), QStringLiteral("1/4"));
  bar->replace_field()->setFocus();
  type_text(bar->replace_field(), QStringLiteral("小狗"));

  QTest::mouseClick(bar_button(bar, QStringLiteral("替换")), Qt::LeftButton);
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nprint(\"小狗\")\nprint(\"猫猫\")\nprint(\"猫\")"));
  QCOMPARE(bar->count_label()->text(), QStringLiteral("1/3"));
  const QString after_one = ed.document()->text();

  QTest::mouseClick(bar_button(bar, QStringLiteral("全部替换")), Qt::LeftButton);
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nprint(\"小狗\")\nprint(\"小狗小狗\")\nprint(\"小狗\")"));
  QCOMPARE(bar->count_label()->text(), QStringLiteral("0/0"));

  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), after_one);
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), text);
}

QTEST_MAIN(FindReplaceTest)
#include "find_replace_test.moc"
