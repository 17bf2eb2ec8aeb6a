// Help on every statement: the table's examples are real programs, each
// line gets the entry of its form, completion shows the selected entry's
// help beside the list, and F1 opens the searchable reference.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/interp/session.h"
#include "editor_support.h"
#include "ide/completion/completion.h"
#include "ide/completion/completion_popup.h"
#include "ide/editor/program_check.h"
#include "ide/files/program_document.h"
#include "ide/help/reference_window.h"
#include "ide/help/statement_help.h"
#include "ide/main_window.h"
#include "settings_apart.h"
#include "stage/run_host.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::ShownEditor;

// Checks the statement help as data, as a lookup and as the user sees it. The table from
// statement_help() is the common source: example_program() turns an entry into a whole program,
// which is both checked and run, and help_for_line() leads from a typed line back to an entry. The
// last two tests drive real windows with keys and clicks, and follow the help into the completion
// popup and the reference window. Titles and their order are compared literally, so a change to
// the table's wording may need a change here.
class StatementHelpTest : public QObject {
  Q_OBJECT
 private slots:
  void everyExampleParsesAndIsRecognisedAsItsEntry();
  void everyExampleRunsToItsEnd();
  void linesGetTheEntryOfTheirForm_data();
  void linesGetTheEntryOfTheirForm();
  void completionShowsTheSelectedEntrysHelp();
  void f1OpensTheSearchableReference();
};

void StatementHelpTest::everyExampleParsesAndIsRecognisedAsItsEntry() {
  // The reference matters: the address of `h` is compared below with the pointer help_for_line()
  // returns, and a copy would never match.
  for (const ide::StatementHelp& h : ide::statement_help()) {
    const QString program = ide::example_program(h);
    QStringList found;
    for (const Diagnostic& d : ide::check_program(program))
      found << QStringLiteral("%1: %2").arg(d.line).arg(QString::fromStdString(d.message));
    QVERIFY2(found.isEmpty(), qPrintable(h.title + "\n" + program + found.join('\n')));
    // An example must be a single line because it is handed to help_for_line() as one.
    QVERIFY2(!h.explanation.isEmpty() && !h.example.contains('\n'), qPrintable(h.title));
    // An entry with an empty pattern has no form to be recognised by; its program and explanation
    // have been checked by now.
    if (h.recognises.pattern().isEmpty()) continue;
    const ide::StatementHelp* got = ide::help_for_line(h.example);
    // Comparing addresses catches an example that another entry claims; the message then names
    // both titles.
    QVERIFY2(got == &h, qPrintable(h.title + " -> " + (got ? got->title : QStringLiteral("nothing"))));
  }
}

// "试一试" must show a child a program that works: each example runs
// without a failure, answering its questions and key reads.
void StatementHelpTest::everyExampleRunsToItsEnd() {
  for (const ide::StatementHelp& h : ide::statement_help()) {
    RunExtras extras;
    // "3" serves as a number as well as text, so one answer does for examples that ask for either.
    extras.callbacks.input = [](const std::string&) { return std::string("3"); };
    extras.callbacks.key_read = [] { return std::string("a"); };
    // A new session for each example, so that none can lean on names set by the one before.
    Session session(extras);
    const RunResult r = session.run(ide::example_program(h).toStdString());
    QStringList found;
    for (const Diagnostic& d : r.errors) found << QString::fromStdString(d.message);
    QVERIFY2(found.isEmpty(), qPrintable(h.title + "\n" + ide::example_program(h) + "\n" + found.join('\n')));
  }
}

void StatementHelpTest::linesGetTheEntryOfTheirForm_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("title");  // "" for no entry
  // The line stops after x=1, yet help must still come while a statement is being typed.
  QTest::newRow("indented, and broken") << "    /sm/ball/x=1"
                                        << "滑动 /sm/";
  QTest::newRow("coloured print over plain") << "print(\"a\") c = 31"
                                             << "彩色输出 print(...)c=";
  // This line is also an assignment; the entry for the more particular form has to win.
  QTest::newRow("random number over assignment") << "x = bm/a/b"
                                                 << "随机数 bm";
  QTest::newRow("a Chinese variable") << "分数 = 10"
                                      << "中文名字";
  QTest::newRow("a random number into a Chinese name") << "骰子 = bm/1/6"
                                                       << "随机数 bm";
  QTest::newRow("a move, not music") << "/m/s/x=1/y=2"
                                     << "瞬移 /m/";
  // The line does not mention {pop} itself, but still leads to the entry of the block it belongs
  // in.
  QTest::newRow("a popup block's inner line") << "<txt>你好<txt>"
                                              << "弹窗 {pop}";
  QTest::newRow("case-insensitive import") << "IMPORT pop"
                                           << "导入 import";
  QTest::newRow("arithmetic") << "area = 2 * (3 + 4)"
                              << "计算 + - * /";
  // With > the comparison entry is wanted, while the next row, with a plain =, stays with the
  // entry for if.
  QTest::newRow("an ordering in a condition") << "if a > 3:"
                                              << "比较 = > < and or";
  QTest::newRow("a plain condition") << "if a = 3:"
                                     << "如果 if";
  QTest::newRow("blank") << "   "
                         << "";
  QTest::newRow("nothing of the language") << "你好"
                                           << "";
}

void StatementHelpTest::linesGetTheEntryOfTheirForm() {
  QFETCH(QString, line);
  QFETCH(QString, title);
  const ide::StatementHelp* got = ide::help_for_line(line);
  // No entry gives a null QString, which compares equal to the empty title in the table of rows.
  QCOMPARE(got ? got->title : QString(), title);
}

void StatementHelpTest::completionShowsTheSelectedEntrysHelp() {
  ShownEditor shown;
  shown.load("/being/\n");
  QTest::keyClicks(shown.editor(), "/b");
  ide::Completion* completion = shown.code->completion();
  // The list may open only after the event loop has run, so this waits; the checks after it rely
  // on the items being there.
  QTRY_VERIFY(completion->is_shown());
  QLabel* help = completion->popup()->help();
  QCOMPARE(completion->items().front().insert, QStringLiteral("/being/"));
  // No row is chosen yet, so no help either.
  QVERIFY(!help->isVisible());
  // The first Down chooses row 0, /being/, and the second goes on to the button entry.
  QTest::keyClick(shown.editor(), Qt::Key_Down);
  QVERIFY(help->isVisible());
  QVERIFY(help->text().startsWith(QStringLiteral("程序入口 /being/")));
  QTest::keyClick(shown.editor(), Qt::Key_Down);
  QVERIFY(help->text().startsWith(QStringLiteral("按钮 /bot/")));
  QVERIFY(help->text().contains(QStringLiteral("例: /bot/ok/txt/")));
  // The popup is exactly as wide as its two parts, so the help neither covers the list nor is cut
  // off.
  QCOMPARE(completion->popup()->width(), completion->popup()->list()->width() + help->width());
}

void StatementHelpTest::f1OpensTheSearchableReference() {
  test::ShownWindow ed;
  QTest::keyClick(ed.root(), Qt::Key_F1);
  // This pointer is used to the end of the test, through closing and reopening, so closing must
  // hide the window and not delete it.
  ide::ReferenceWindow* ref = ed.reference();
  QVERIFY(ref);
  QTRY_VERIFY(ref->isVisible());
  QCOMPARE(ref->windowTitle(), QStringLiteral("KIV 语句参考"));
  QCOMPARE(ref->shown_titles().size(), static_cast<qsizetype>(ide::statement_help().size()));
  QVERIFY(ref->entries()->item(0)->text().contains(QStringLiteral("例: /being/")));

  ref->search_field()->insert(QStringLiteral("滑动"));
  // The import entry is found although its title lacks the word, so the search looks at more than
  // titles.
  QCOMPARE(ref->shown_titles(), (QStringList{"导入 import", "滑动 /sm/", "滑动 sm:/m/"}));
  ref->search_field()->clear();
  // Typed in capitals to show that case is ignored: the titles found have a small "key".
  QTest::keyClicks(ref->search_field(), QStringLiteral("KEY"));
  QCOMPARE(ref->shown_titles(),
           (QStringList{"导入 import", "开始读键盘 open key", "读按键 <key>", "停止读键盘 die key"}));

  // The values a key read gives are listed.
  ref->search_field()->setText(QStringLiteral("[Right]"));
  QCOMPARE(ref->shown_titles(), QStringList{"读按键 <key>"});
  QVERIFY(!ref->nothing_found()->isVisible());
  ref->search_field()->setText(QStringLiteral("没有这种语句"));
  QVERIFY(ref->shown_titles().isEmpty());
  QVERIFY(ref->nothing_found()->isVisible());
  QCOMPARE(ref->nothing_found()->text(), QStringLiteral("没有找到"));
  ref->search_field()->clear();
  QVERIFY(!ref->nothing_found()->isVisible());

  // Esc closes it, from its search field too.
  QTest::keyClick(ref->search_field(), Qt::Key_Escape);
  QTRY_VERIFY(!ref->isVisible());

  // "试一试" opens the example as a new program that is not saved anywhere,
  // and the window steps aside.
  QTest::keyClick(ed.root(), Qt::Key_F1);
  // The search field was cleared before closing, so the whole table is listed when a button is
  // picked by its index.
  QTRY_VERIFY(ref->isVisible());
  // Buttons are numbered like the table's entries from 0, so the last one is size minus one and
  // belongs to back().
  const int last = static_cast<int>(ide::statement_help().size()) - 1;
  QPushButton* try_it = ref->try_button(last);
  QVERIFY(try_it);
  QCOMPARE(try_it->text(), QStringLiteral("试一试"));
  QCOMPARE(try_it->accessibleName(), try_it->text());
  try_it->click();
  QCOMPARE(ed.document()->text(), ide::example_program(ide::statement_help().back()));
  QVERIFY(!ed.document()->current_file());
  // Checked without waiting: the click itself must load the example and hide the window.
  QVERIFY(!ref->isVisible());
}

QTEST_MAIN(StatementHelpTest)
#include "statement_help_test.moc"
