// The main window's keys, pressed where the user types, the toolbar
// tooltips that name them, and the accessible names of what the window
// shows.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "ide/files/program_document.h"
#include "ide/output/output_panel.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::read_file;
using kiv::test::ScriptedQuestions;
using kiv::test::type_at_end;
using kiv::test::wait_until_idle;
using kiv::test::write_file;

// Makes the type known to Qt's metatype system, which then also handles a QList of it. The
// `dialogs` column needs that, because QTest stores and fetches its values by metatype.
Q_DECLARE_METATYPE(ide::PathPurpose)

class KeysTest : public QObject {
  Q_OBJECT
  QTemporaryDir data_;  // the user's data folder: recovery files go there

 private slots:
  // QTest calls this once before the first test, so the variable is set before any window is
  // built.
  void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
  void keysDoTheirCommand_data();
  void keysDoTheirCommand();
  void redoKeysInTheEditor_data();
  void redoKeysInTheEditor();
  void tooltipsNameTheKeys_data();
  void tooltipsNameTheKeys();
  void accessibleNamesAreTheVisibleTexts();
};

// The editor holds prog.ikv with "X" typed at its end (unsaved); the file
// dialog, when asked, answers other.ikv. `file` is the editor's file after
// the key, `disk` what prog.ikv or other.ikv then holds.
void KeysTest::keysDoTheirCommand_data() {
  // Key and modifiers travel as plain int and are cast back to the Qt types when the key is
  // pressed.
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QList<ide::PathPurpose>>("dialogs");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("disk");
  QTest::addColumn<QString>("ran");  // "" when nothing ran
  const int ctrl = Qt::ControlModifier, none = Qt::NoModifier;
  using P = QList<ide::PathPurpose>;
  QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << ctrl << P{} << "/being/\nX"
                                << "prog.ikv" << QByteArray("/being/\nX") << "";
  // other.ikv is not written beforehand for this row, so its contents can come from the save
  // alone.
  QTest::newRow("Ctrl+Shift+S saves under a new name")
      << int(Qt::Key_S) << int(ctrl | Qt::ShiftModifier) << P{ide::PathPurpose::Save} << "/being/\nX"
      << "other.ikv" << QByteArray("/being/\nX") << "";
  QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << ctrl << P{ide::PathPurpose::Open} << "/being/\nother"
                                << "other.ikv" << QByteArray("/being/\nother") << "";
  // A new program has no file yet, so `disk` is checked against prog.ikv, which must still lack
  // the discarded "X".
  QTest::newRow("Ctrl+N starts a new program") << int(Qt::Key_N) << ctrl << P{} << "/being/\n"
                                               << "未命名.ikv" << QByteArray("/being/\n") << "";
  // The run gets the editor's text with "X" while the file stays without it: running does not
  // save.
  QTest::newRow("F5 runs") << int(Qt::Key_F5) << none << P{} << "/being/\nX"
                           << "prog.ikv" << QByteArray("/being/\n") << "/being/\nX";
  QTest::newRow("Ctrl+Return runs, typing nothing") << int(Qt::Key_Return) << ctrl << P{} << "/being/\nX"
                                                    << "prog.ikv" << QByteArray("/being/\n") << "/being/\nX";
}

// The order matters: files first, then the window, then the scripted answers and the runner, and
// the key last. With the answers or the runner installed after the key, a real dialog or a real
// run could start.
void KeysTest::keysDoTheirCommand() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QList<ide::PathPurpose>, dialogs);
  QFETCH(QString, text);
  QFETCH(QString, file);
  QFETCH(QByteArray, disk);
  QFETCH(QString, ran);
  QTemporaryDir dir;
  const QString prog = dir.filePath("prog.ikv"), other = dir.filePath("other.ikv");
  write_file(prog, "/being/\n");
  // Save As is the one command that asks for a path to save to. For the others other.ikv exists
  // with text of its own, which shows whether it was opened or left alone.
  const bool saving_as = dialogs == QList<ide::PathPurpose>{ide::PathPurpose::Save};
  if (!saving_as) write_file(other, "/being/\nother");

  test::ShownWindow ed(prog);
  ScriptedQuestions q;
  q.paths = {other};
  // Ctrl+O and Ctrl+N would drop the typed "X"; this answer lets them go on without saving it.
  q.save_answers = {ide::SaveAnswer::Discard};
  q.install(ed);
  // Shared between the test and the runner, so the string lives as long as either of them holds
  // it.
  auto source = std::make_shared<QString>();
  ed.run_host()->set_runner([source](std::string_view s, const RunExtras&) {
    *source = QString::fromUtf8(s.data(), qsizetype(s.size()));
    // The program is recorded and not executed; the window gets an empty result to finish the run
    // with.
    return empty_run_result();
  });
  type_at_end(ed, "X");

  // The key goes to the editor widget, so the command has to work while the focus is in the text.
  QTest::keyClick(ed.code_editor()->editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  wait_until_idle(ed);
  // Comparing the whole list catches a dialog that should not have appeared as well as one that is
  // missing.
  QCOMPARE(q.paths_asked, dialogs);
  QCOMPARE(ed.document()->text(), text);
  QCOMPARE(ed.document()->display_name(), file);
  QCOMPARE(read_file(dir.filePath(file == "未命名.ikv" ? "prog.ikv" : file)), disk);
  QCOMPARE(*source, ran);
}

void KeysTest::redoKeysInTheEditor_data() {
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("key");
  QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y);
  QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

// Both key combinations must redo the same step. The starting text is read from the window, so the
// test does not depend on what a new program contains.
void KeysTest::redoKeysInTheEditor() {
  QFETCH(int, modifiers);
  QFETCH(int, key);
  test::ShownWindow ed;
  const QString before = ed.document()->text();
  type_at_end(ed, "ab");
  ide::EditorView* editor = ed.code_editor()->editor();
  // One undo must take back "a" and "b" together, so the two characters have to form a single undo
  // step. The redo below then brings both back at once.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), before);
  QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(ed.document()->text(), before + QStringLiteral("ab"));
}

// A tooltip can name two keys for one command, as for running, or two commands on separate lines,
// as for saving.
void KeysTest::tooltipsNameTheKeys_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("tooltip");
  QTest::newRow("run") << "▶ 运行"
                       << "运行 (F5 / Ctrl+Return)";
  QTest::newRow("save") << "💾 保存"
                        << "保存 (Ctrl+S)\n另存为 (Ctrl+Shift+S)";
  QTest::newRow("open") << "📂 打开"
                        << "打开 (Ctrl+O)";
  QTest::newRow("new") << "📄 新建"
                       << "新建程序 (Ctrl+N)";
}

void KeysTest::tooltipsNameTheKeys() {
  QFETCH(QString, button);
  QFETCH(QString, tooltip);
  ide::MainWindow ed;
  QPushButton* b = kiv::test::toolbar_button(ed, button);
  // Stops here when no button has this text, before the pointer is used.
  QVERIFY(b);
  QCOMPARE(b->toolTip(), tooltip);
  // Lets the window finish its work before it is destroyed at the end of the scope.
  wait_until_idle(ed);
}

// Screen readers and interface automation find controls by these names.
void KeysTest::accessibleNamesAreTheVisibleTexts() {
  test::ShownWindow ed;
  type_at_end(ed, "X");
  // The typed "X" adds the dot to the label, so the label check below covers a text that changed
  // after the window was built.
  QCOMPARE(ed.toolbar()->file_label()->text(), QStringLiteral("未命名.ikv ●"));
  // Mismatches are collected and compared with an empty list at the end, so one failing run names
  // all of them.
  QStringList wrong;
  // The interface belongs to Qt's accessibility cache, so it must not be deleted here.
  auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
  // Buttons that show only a picture (the tab bar's scroll arrows) are named
  // for what they do.
  for (QAbstractButton* b : ed.root()->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty() && name(b) != b->text()) wrong << b->text() + " / " + name(b);
  // Labels are compared without the exception made for buttons: one with no text must have an
  // empty name too.
  for (QLabel* l : ed.root()->findChildren<QLabel*>())
    if (name(l) != l->text()) wrong << l->text() + " / " + name(l);
  // A text area's visible text is its contents, read as its value.
  for (QPlainTextEdit* t : ed.root()->findChildren<QPlainTextEdit*>())
    if (QAccessible::queryAccessibleInterface(t)->text(QAccessible::Value) != t->toPlainText())
      wrong << t->metaObject()->className();
  QCOMPARE(wrong, QStringList());
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
