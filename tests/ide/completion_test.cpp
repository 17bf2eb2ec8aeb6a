// Completion: which entries a typed prefix offers, and the list as the user
// steers it with keys and clicks while the editor keeps the focus.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "editor_support.h"
#include "ide/completion/completion.h"
#include "ide/completion/completion_popup.h"
#include "ide/completion/completion_provider.h"
#include "ide/completion/placeholder_tour.h"

using namespace kiv;
using kiv::test::ShownEditor;

namespace {

// Stands for "no list at all" in the expected values, which an empty string could not tell apart
// from a list without entries.
const QString CLOSED = QStringLiteral("<closed>");

// Joins the inserted texts with "|" in the order offered, so one comparison checks both the choice
// of entries and their order.
QString offered(const QString& before) {
  const auto entries = ide::suggestions_for(before);
  if (!entries) return CLOSED;
  QStringList inserts;
  for (const ide::Suggestion& s : *entries) inserts << s.insert;
  return inserts.join(QLatin1Char('|'));
}

// Built from the key table itself, so a key added there is expected without changing the rows that
// use this.
QString all_key_entries() {
  QStringList all;
  for (const ide::KeyName& k : ide::KEY_NAMES) all << ide::key_entry(k).insert;
  return all.join(QLatin1Char('|'));
}

ide::Completion& completion(const ShownEditor& shown) { return *shown.code->completion(); }

// Types `text` key by key, then waits until the completion check it
// scheduled, if any, has run: only that check opens the list.
void type_and_wait(ShownEditor& shown, const QString& text) {
  QTest::keyClicks(shown.editor(), text);
  // Waiting for the check matters both ways: a test that expects a list would otherwise look too
  // early, and one that expects none would pass before the check had run.
  QTRY_VERIFY(!shown.code->completion_pending());
}

}  // namespace

class CompletionTest : public QObject {
  Q_OBJECT
 private slots:
  void entriesForTypedText_data();
  void entriesForTypedText();
  void typedLengthReplaced_data();
  void typedLengthReplaced();
  void slashOffersTemplatesUnderTheCursor();
  void keysSteerAndAccept_data();
  void keysSteerAndAccept();
  void placeholdersAreSelectedInTurn();
  void placeholdersOfTemplates_data();
  void placeholdersOfTemplates();
  void returnKeepsTheNextLineApart();
  void closesWhenTheEditorLosesFocus();
  void keyNamesOfferedRightAfterTheParen();
  void escapeAndClickCloseWithoutEditing_data();
  void escapeAndClickCloseWithoutEditing();
  void clickingARowInsertsIt();
  void arrowsMoveTheCursorWhileClosed();
};

// `before` is the text left of the cursor. `entries` is what offered() gives for it: the inserted
// texts joined by "|", or CLOSED.
void CompletionTest::entriesForTypedText_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("entries");
  QTest::newRow("slash") << "/"
                         << "/being/|/bot/A/txt/\"A\"/x=0/y=0|/p/A/txt/\"A\"/x=0/y=0|/def/(A)#|/h/A/h/|/L/A/L/|"
                            "/m/A/x=0/y=0|/sm/A/x=0/y=0|/xym/A/x+10|/e/A/e/#";
  // Templates match whatever the case of the typed letters; key names do not, as the "key(R" row
  // shows.
  QTest::newRow("capitals") << "/BO"
                            << "/bot/A/txt/\"A\"/x=0/y=0";
  QTest::newRow("single entry") << "else"
                                << "else:";
  // A template already typed in full has nothing left to complete, so it does not open the list.
  QTest::newRow("typed in full") << "/being/" << CLOSED;
  QTest::newRow("after a colon") << "else:" << CLOSED;
  QTest::newRow("digit after paren") << "wait(1" << CLOSED;
  QTest::newRow("word after other text") << "x = pr"
                                         << "print(\"A\")|print(str A)";
  // Chinese characters and the letters after them form one word, so "pr" is not a prefix here. In
  // the next row a space and "=" separate them, and the print entries appear.
  QTest::newRow("letters ending a Chinese name") << "小球pr" << CLOSED;
  QTest::newRow("word after a Chinese name") << "小球 = pr"
                                             << "print(\"A\")|print(str A)";
  QTest::newRow("every import") << "im"
                                << "import sm|import slowmove|import botlight|import pop|import bm|import xym|"
                                   "import kiv-if|import kiv-key";
  QTest::newRow("a popup block") << "x {p"
                                 << "{pop}<ti>A<ti><txt>A<txt>{pop}";
  QTest::newRow("remainder with the branch") << "if"
                                             << "if A:|if A % 2 = 0:";
  QTest::newRow("a list's length") << "n = le"
                                   << "len(A)";
  QTest::newRow("both loops") << "fo"
                              << "for(次数):|for 条件:";
  QTest::newRow("nothing typed") << "" << CLOSED;
  QTest::newRow("key(") << "key(" << all_key_entries();
  // The text "key(" is enough even as the end of a longer name, so "mykey(" offers the same keys.
  QTest::newRow("key( inside a word") << "if mykey(" << all_key_entries();
  // The second entry inserts a space character, which does not begin with "s", so keys are matched
  // by something other than the text they insert.
  QTest::newRow("key(s") << "key(s"
                         << "\"s\"|\" \"";
  QTest::newRow("key names are case-sensitive") << "key(R"
                                                << "\"[Right]\"|\"[Return]\"";
  QTest::newRow("no key name") << "key(x" << CLOSED;
  // With 200,000 letters before the key read, a search whose cost grows steeply with the line's
  // length would make this row visibly slow.
  QTest::newRow("long line stays quick") << QString(200000, QLatin1Char('a')) + QStringLiteral("(key(U") << "\"[Up]\"";
}

void CompletionTest::entriesForTypedText() {
  QFETCH(QString, before);
  QFETCH(QString, entries);
  QCOMPARE(offered(before), entries);
}

// `length` is how many characters left of the cursor an accepted entry replaces.
void CompletionTest::typedLengthReplaced_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("length");
  // The opening "key(" is replaced as well: 4 characters plus the 2 of "sp" make 6. Accepting a
  // key name therefore leaves only the quoted name in the text.
  QTest::newRow("key and partial") << "x key(sp" << 6;
  QTest::newRow("word with slashes") << "a /BO" << 3;
  QTest::newRow("a popup block's brace") << "x {po" << 3;
  QTest::newRow("nothing typed") << "x(" << 0;
  // Two Chinese characters and two letters count as one word of 4.
  QTest::newRow("a Chinese name is one word") << "a = 分数pr" << 4;
}

void CompletionTest::typedLengthReplaced() {
  QFETCH(QString, before);
  QFETCH(int, length);
  QCOMPARE(ide::typed_length(before), length);
}

void CompletionTest::slashOffersTemplatesUnderTheCursor() {
  ShownEditor shown;
  shown.load("print(1)\n");
  type_and_wait(shown, "/");
  QVERIFY(completion(shown).is_shown());
  ide::CompletionPopup* popup = completion(shown).popup();
  // The same ten templates that the "slash" row of entriesForTypedText_data() lists.
  QCOMPARE(popup->row_count(), 10);
  // No row is chosen at first, which is what lets Return still break the line while the list is
  // up.
  QCOMPARE(popup->selected_row(), -1);
  QCOMPARE(popup->footer()->text(), QStringLiteral("Tab 或 ↓ 选择"));
  QCOMPARE(popup->list()->item(0)->text(), QStringLiteral("/being/    · 程序入口"));
  const QRect box = shown.editor()->cursorRect();
  // QRect::bottom() is the last pixel row inside the cursor's box, so adding 1 gives the first row
  // below it, and 2 more leave a small gap.
  QCOMPARE(popup->pos(), shown.editor()->viewport()->mapToGlobal(QPoint(box.left(), box.bottom() + 1 + 2)));
  // The list must take neither the focus nor the active window, or further typing would not reach
  // the editor.
  QVERIFY(shown.editor()->hasFocus());
  QCOMPARE(QApplication::activeWindow(), &shown.window);
}

// Keys pressed once the list is up (the user paused after typing); the
// text afterwards. Return accepts only what Up or Down chose.
void CompletionTest::keysSteerAndAccept_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("selected");  // the placeholder selected afterwards
  const QString bot = QStringLiteral("/bot/A/txt/\"A\"/x=0/y=0");
  // The "i" that ends this finished line opens the list. Nothing was chosen in it, so Return
  // closes it and only adds a line break.
  QTest::newRow("Return after a sum ending in i")
      << "total = total + i" << QList<int>{Qt::Key_Return} << "total = total + i\n"
      << "";
  QTest::newRow("Return after import kiv-if") << "import kiv-if" << QList<int>{Qt::Key_Return} << "import kiv-if\n"
                                              << "";
  QTest::newRow("Return without a choice") << "/" << QList<int>{Qt::Key_Return} << "/\n"
                                           << "";
  QTest::newRow("Down chooses the first") << "/" << QList<int>{Qt::Key_Down, Qt::Key_Return} << "/being/"
                                          << "";
  QTest::newRow("Down, Down, Return the second")
      << "/" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << bot << "A";
  QTest::newRow("Down, Down, Up, Return the first")
      << "/" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << "/being/"
      << "";
  // With no row chosen, Up goes to the first row instead of wrapping round to the last.
  QTest::newRow("Up chooses the first") << "/" << QList<int>{Qt::Key_Up, Qt::Key_Return} << "/being/"
                                        << "";
  // "pr" offers two rows, so the third Down has nowhere to go and Tab takes the second.
  QTest::newRow("Down past the last row stays")
      << "x = pr" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab} << "x = print(str A)"
      << "A";
  // Tab needs no choice and takes the first row. The typed "/BO" is replaced, not added to, and
  // the first placeholder, the name "A", is left selected.
  QTest::newRow("Tab accepts at once, no blanks") << "/BO" << QList<int>{Qt::Key_Tab} << bot << "A";
  QTest::newRow("key name by Tab") << "key(s" << QList<int>{Qt::Key_Tab} << "\"s\""
                                   << "";
  // Only "key(s" is replaced; the "k = " before it stays.
  QTest::newRow("key name by Down and Return")
      << "k = key(s" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "k = \" \""
      << "";
  QTest::newRow("after text, before text")
      << "x = pr" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "x = print(str A)"
      << "A";
  QTest::newRow("both loops from fo") << "fo" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab} << "for 条件:"
                                      << "条件";
}

void CompletionTest::keysSteerAndAccept() {
  QFETCH(QString, typed);
  QFETCH(QList<int>, keys);
  QFETCH(QString, line);
  QFETCH(QString, selected);
  ShownEditor shown;
  type_and_wait(shown, typed);
  // Checked before any key is pressed: without an open list the Return rows would pass without
  // testing anything.
  QVERIFY(completion(shown).is_shown());
  for (int k : keys) QTest::keyClick(shown.editor(), static_cast<Qt::Key>(k));
  QCOMPARE(shown.doc.text(), line);
  QVERIFY(!completion(shown).is_shown());
  const QTextCursor cur = shown.editor()->textCursor();
  QCOMPARE(cur.selectedText(), selected);
  // Without a placeholder the cursor belongs after the inserted text, which is the document's end
  // because each row's line is the whole document.
  if (selected.isEmpty()) QCOMPARE(cur.position(), line.size());
}

// Typing replaces the selected placeholder; Tab selects the next, in
// order, and once they are done Tab indents again.
void CompletionTest::placeholdersAreSelectedInTurn() {
  // Each typed word is longer than the placeholder it replaces: "cat" for "A" pushes the rest two
  // characters on. The places still to visit must move with the text, or the next Tab would select
  // the wrong characters.
  ShownEditor shown;
  type_and_wait(shown, "/bo");
  QTest::keyClick(shown.editor(), Qt::Key_Tab);
  QCOMPARE(shown.editor()->textCursor().selectedText(), QStringLiteral("A"));
  QTest::keyClicks(shown.editor(), "cat");
  QStringList seen;
  for (const char* typed : {"mao", "10", "20"}) {
    QTest::keyClick(shown.editor(), Qt::Key_Tab);
    seen << shown.editor()->textCursor().selectedText();
    QTest::keyClicks(shown.editor(), QString::fromUtf8(typed));
  }
  // What each Tab selected: the button's text, then x, then y. The name was already selected when
  // the template was accepted.
  QCOMPARE(seen, (QStringList{"A", "0", "0"}));
  QCOMPARE(shown.doc.text(), QStringLiteral("/bot/cat/txt/\"mao\"/x=10/y=20"));
  // No placeholder is left, so this Tab indents with four spaces at the cursor.
  QTest::keyClick(shown.editor(), Qt::Key_Tab);
  QCOMPARE(shown.doc.text(), QStringLiteral("/bot/cat/txt/\"mao\"/x=10/y=20    "));
}

// A template's placeholders: the name A, numbers and Chinese words.
void CompletionTest::placeholdersOfTemplates_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("placeholders");
  QTest::newRow("print text") << "print(\"A\")" << QStringList{"A"};
  // Both "A"s count, the name and the text in quotes, but no letters of "bot" or "txt".
  QTest::newRow("button") << "/bot/A/txt/\"A\"/x=0/y=0" << QStringList{"A", "A", "0", "0"};
  QTest::newRow("counted loop") << "for(次数):" << QStringList{"次数"};
  QTest::newRow("call") << "def A /v=1" << QStringList{"A", "1"};
  QTest::newRow("none") << "/being/" << QStringList{};
  // A key's name is fixed text, so nothing in it is offered for typing over.
  QTest::newRow("key") << "\"[Left]\"" << QStringList{};
}

void CompletionTest::placeholdersOfTemplates() {
  QFETCH(QString, text);
  QFETCH(QStringList, placeholders);
  QStringList found;
  // A placeholder is a start and a length within the template, so cutting that piece out shows the
  // text it covers.
  for (const ide::Placeholder& p : ide::placeholders_in(text)) found << text.mid(p.start, p.length);
  QCOMPARE(found, placeholders);
}

// A finished line with the list up and the next line below it: Return
// splits them as usual instead of gluing a template in between.
void CompletionTest::returnKeepsTheNextLineApart() {
  ShownEditor shown;
  shown.load("\nprint(total)");
  // Loading leaves the cursor at the end, so it is moved to the empty first line, where the typed
  // text gets a line below it.
  shown.editor()->moveCursor(QTextCursor::Start);
  type_and_wait(shown, "total = total + i");
  QVERIFY(completion(shown).is_shown());
  QTest::keyClick(shown.editor(), Qt::Key_Return);
  // Return adds its own break to the one already there, which leaves an empty line between the two
  // statements.
  QCOMPARE(shown.doc.text(), QStringLiteral("total = total + i\n\nprint(total)"));
  QVERIFY(!completion(shown).is_shown());
}

void CompletionTest::closesWhenTheEditorLosesFocus() {
  ShownEditor shown;
  // The field lies in the same window, so the editor loses the focus while its window stays in
  // use.
  auto* other = new QLineEdit(&shown.window);
  other->show();
  type_and_wait(shown, "/");
  QVERIFY(completion(shown).is_shown());
  other->setFocus();
  // Checked without waiting: the list has to close during the change of focus itself.
  QVERIFY(!completion(shown).is_shown());
  QCOMPARE(shown.doc.text(), QStringLiteral("/"));
}

// The check scheduled by the y runs after the "(" is in: all key names.
void CompletionTest::keyNamesOfferedRightAfterTheParen() {
  ShownEditor shown;
  type_and_wait(shown, "key(");
  QVERIFY(completion(shown).is_shown());
  QCOMPARE(completion(shown).items().size(), qsizetype(ide::KEY_NAMES.size()));
  // No key name begins with "x", so one more letter closes the list that "key(" opened.
  type_and_wait(shown, "x");
  QVERIFY(!completion(shown).is_shown());
}

void CompletionTest::escapeAndClickCloseWithoutEditing_data() {
  QTest::addColumn<bool>("click");
  QTest::newRow("Esc") << false;
  QTest::newRow("click in the editor") << true;
}

void CompletionTest::escapeAndClickCloseWithoutEditing() {
  QFETCH(bool, click);
  ShownEditor shown;
  shown.load("a\n");
  type_and_wait(shown, "el");
  QVERIFY(completion(shown).is_shown());
  if (click)
    QTest::mouseClick(shown.editor()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  else
    QTest::keyClick(shown.editor(), Qt::Key_Escape);
  QVERIFY(!completion(shown).is_shown());
  // Closing also forgets the entries, so none remain for a later key to accept.
  QVERIFY(completion(shown).items().isEmpty());
  // What was typed stays as it was: "el" is neither completed to "else:" nor removed.
  QCOMPARE(shown.doc.text(), QStringLiteral("a\nel"));
}

void CompletionTest::clickingARowInsertsIt() {
  ShownEditor shown;
  type_and_wait(shown, "/");
  QListWidget* list = completion(shown).popup()->list();
  // The row's rectangle is in the coordinates of the list's viewport, so the click goes there. Row
  // 2 is the third entry, and one click inserts it without choosing it first.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  QCOMPARE(shown.doc.text(), QStringLiteral("/p/A/txt/\"A\"/x=0/y=0"));
  QVERIFY(!completion(shown).is_shown());
}

// The cursor starts on the second line, where loading leaves it. With no list open, Up and Down
// must reach the editor and move the cursor between lines rather than steer a list.
void CompletionTest::arrowsMoveTheCursorWhileClosed() {
  ShownEditor shown;
  shown.load("ab\ncd");
  QTest::keyClick(shown.editor(), Qt::Key_Up);
  QCOMPARE(shown.editor()->textCursor().blockNumber(), 0);
  QTest::keyClick(shown.editor(), Qt::Key_Down);
  QCOMPARE(shown.editor()->textCursor().blockNumber(), 1);
}

QTEST_MAIN(CompletionTest)
#include "completion_test.moc"
