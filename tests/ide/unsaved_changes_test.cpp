// Unsaved changes: the mark beside the file name while the text differs
// from the saved one, and the question before the text would be lost, on
// each way of losing it, with each answer.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ide/files/program_document.h"
#include "ide/project/project_model.h"
#include "ide/project/project_panel.h"
#include "ide/recovery/recovery_keeper.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::Answer;
using kiv::test::read_file;
using kiv::test::ScriptedQuestions;
using kiv::test::type_at_end;
using kiv::test::write_file;

// Drives a shown main window through edits and through the routes that would discard its text,
// then compares the file label, the editor, the files on disk and the recovery record. The route
// test puts ScriptedQuestions in place of the dialogs, so saveQuestionBox covers the real message
// box by calling it directly. initTestCase points the data folder elsewhere before any window is
// built, and each `_data` slot supplies the rows its namesake fetches. The metatype declaration
// lets SaveAnswer serve as a column type in those rows.
Q_DECLARE_METATYPE(ide::SaveAnswer)

namespace {

// Looks only at top-level rows and matches the whole display text, icon included. When no row
// matches, QFAIL marks the test as failed but leaves just this helper, so the calling slot still
// runs on.
void double_click_row(QTreeView* tree, const QString& text) {
  const QAbstractItemModel* model = tree->model();
  for (int r = 0; r < model->rowCount(); ++r) {
    const QModelIndex i = model->index(r, 0);
    if (i.data().toString() != text) continue;
    const QPoint at = tree->visualRect(i).center();
    // The plain click makes this the tree's pressed row. Without it the item view would take the
    // double-click event for a first press and would not activate the row.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    return;
  }
  QFAIL(qPrintable("no row " + text));
}

}  // namespace

class UnsavedChangesTest : public QObject {
  Q_OBJECT
  QTemporaryDir data_;  // the user's data folder: recovery files go there

 private slots:
  // Runs once before the other slots. The folder is a member of the test object, so it outlives
  // the windows that the slots create locally.
  void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
  void markFollowsTheText();
  void questionBeforeTheTextIsLost_data();
  void questionBeforeTheTextIsLost();
  void saveQuestionBox_data();
  void saveQuestionBox();
};

// Approaches the saved text by undo, by a counter-edit, by saving and by redo. After each step the
// mark must depend on whether the text equals the saved one, not on how many edits were made.
void UnsavedChangesTest::markFollowsTheText() {
  QTemporaryDir dir;
  const QString file = dir.filePath("prog.ikv");
  write_file(file, "/being/\n");
  test::ShownWindow ed(file);
  QLabel* label = ed.toolbar()->file_label();
  ide::EditorView* editor = ed.code_editor()->editor();
  QCOMPARE(label->text(), QStringLiteral("prog.ikv"));

  type_at_end(ed, "ab");
  QCOMPARE(label->text(), QStringLiteral("prog.ikv ●"));
  // One undo takes back both "a" and "b", because consecutive typing merges into a single undo
  // step.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\n"));
  QCOMPARE(label->text(), QStringLiteral("prog.ikv"));

  // Back to the saved text by other edits than undo.
  type_at_end(ed, "c");
  QCOMPARE(label->text(), QStringLiteral("prog.ikv ●"));
  // Backspace is one more edit in the history, not a step back in it, so a mark tied to the undo
  // position would stay on here.
  QTest::keyClick(editor, Qt::Key_Backspace);
  QCOMPARE(label->text(), QStringLiteral("prog.ikv"));

  type_at_end(ed, "d");
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(read_file(file), QByteArray("/being/\nd"));
  QCOMPARE(label->text(), QStringLiteral("prog.ikv"));
  // The saved text is the new reference: undoing past it is a change.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  // Undo gives "/being/\n", the clean text at opening, yet it now differs from the saved
  // "/being/\nd". The step also needs saving to leave the undo history in place.
  QCOMPARE(label->text(), QStringLiteral("prog.ikv ●"));
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nd"));
  QCOMPARE(label->text(), QStringLiteral("prog.ikv"));
}

// Each way of losing the text, with each answer. `save_as` is the name typed
// into the file dialog when the program has no file yet ("" cancels it).
void UnsavedChangesTest::questionBeforeTheTextIsLost_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<bool>("named");
  QTest::addColumn<ide::SaveAnswer>("answer");
  QTest::addColumn<QString>("save_as");
  QTest::addColumn<bool>("goes_on");
  // Four ways with five answers each give twenty rows. The values streamed into a row must keep
  // the order of the columns above, `way` first and `goes_on` last.
  for (const char* way : {"📂 打开", "project panel", "close window", "Ctrl+N"}) {
    auto row = [way](const char* what) -> QTestData& { return QTest::addRow("%s: %s", way, what); };
    row("保存") << way << true << ide::SaveAnswer::Save << "" << true;
    row("不保存") << way << true << ide::SaveAnswer::Discard << "" << true;
    row("取消") << way << true << ide::SaveAnswer::Cancel << "" << false;
    row("保存 unnamed, named new.ikv") << way << false << ide::SaveAnswer::Save << "new.ikv" << true;
    // Choosing to save and then cancelling the file dialog has to act like 取消: nothing was
    // written, so going on would lose the text.
    row("保存 unnamed, save-as cancelled") << way << false << ide::SaveAnswer::Save << "" << false;
  }
}

void UnsavedChangesTest::questionBeforeTheTextIsLost() {
  QFETCH(QString, way);
  QFETCH(bool, named);
  QFETCH(ide::SaveAnswer, answer);
  QFETCH(QString, save_as);
  QFETCH(bool, goes_on);
  QTemporaryDir dir;
  const QString mine = dir.filePath("mine.ikv"), other = dir.filePath("other.ikv");
  write_file(mine, "/being/\nold");
  write_file(other, "/being/\nother");

  test::ShownWindow ed(named ? mine : QString());
  ScriptedQuestions q;
  // Holds one answer only. A second question would be answered with Cancel and recorded, and the
  // comparison of `saves_asked` would then fail.
  q.save_answers = {answer};
  // Paths are handed out from the front, so their order is the order of the dialogs: the file to
  // open is chosen first, and the save-as name is asked for afterwards.
  if (way == "📂 打开") q.paths << other;
  // The empty name is passed on as an empty path, which cancels the dialog; `dir.filePath("")`
  // would give the folder itself.
  if (!named) q.paths << (save_as.isEmpty() ? QString() : dir.filePath(save_as));
  q.install(ed);
  ed.project_panel()->set_project_root(dir.path());

  type_at_end(ed, "X");
  const QString edited = ed.document()->text();
  // The record is made and its worker waited for now. Otherwise the last check, that the record is
  // gone, could pass merely because it had never been written.
  ed.recovery()->snapshot();
  ed.recovery()->wait_for_worker();
  QVERIFY(QFileInfo::exists(ed.recovery()->record_path()));

  if (way == "📂 打开")
    kiv::test::toolbar_button(ed, way)->click();
  else if (way == "project panel")
    double_click_row(ed.project_panel()->project_tree(), "📄 other.ikv");
  else if (way == "close window")
    ed.root()->close();
  else
    QTest::keyClick(ed.code_editor()->editor(), Qt::Key_N, Qt::ControlModifier);

  QCOMPARE(q.saves_asked, QStringList{named ? "mine.ikv" : "未命名.ikv"});
  // True only when the text reached a file. With `named` false and `save_as` empty it is false
  // even for Save, and new.ikv must then not exist. With `named` true and Save, mine.ikv must hold
  // "/being/\noldX".
  const bool saved = answer == ide::SaveAnswer::Save && (named || !save_as.isEmpty());
  QCOMPARE(read_file(mine), saved && named ? edited.toUtf8() : QByteArray("/being/\nold"));
  if (!named) QCOMPARE(QFileInfo::exists(dir.filePath("new.ikv")), saved);
  if (saved && !named) QCOMPARE(read_file(dir.filePath("new.ikv")), edited.toUtf8());

  QLabel* label = ed.toolbar()->file_label();
  // A stopped action must leave everything as it was: the edited text, the open window and the
  // mark.
  if (!goes_on) {
    QCOMPARE(ed.document()->text(), edited);
    QVERIFY(ed.root()->isVisible());
    QVERIFY(label->text().endsWith(" ●"));
  } else if (way == "close window") {
    QVERIFY(!ed.root()->isVisible());
  } else if (way == "Ctrl+N") {
    // A new program holds just its header line and counts as unchanged, so the label has no mark.
    QCOMPARE(ed.document()->text(), QStringLiteral("/being/\n"));
    QCOMPARE(label->text(), QStringLiteral("未命名.ikv"));
  } else {
    QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nother"));
    QCOMPARE(label->text(), QStringLiteral("other.ikv"));
  }
  // The recovery file lives exactly as long as the unsaved text.
  ed.recovery()->wait_for_worker();
  // The worker is waited for first, so that pending work on the record is done before the look at
  // the disk. 不保存 removes the record too: a text given up by choice is not kept for recovery.
  QCOMPARE(QFileInfo::exists(ed.recovery()->record_path()), !goes_on);
}

void UnsavedChangesTest::saveQuestionBox_data() {
  QTest::addColumn<QString>("press");
  QTest::addColumn<ide::SaveAnswer>("answer");
  QTest::newRow("保存") << "保存" << ide::SaveAnswer::Save;
  QTest::newRow("不保存") << "不保存" << ide::SaveAnswer::Discard;
  QTest::newRow("取消") << "取消" << ide::SaveAnswer::Cancel;
  QTest::newRow("Escape") << "Escape" << ide::SaveAnswer::Cancel;
  QTest::newRow("Return takes the default") << "Return" << ide::SaveAnswer::Save;
}

// The reply is set up before `save_changes`, because that call gives its answer only after the box
// has been dealt with. The callback copies what it sees into locals, and the checks follow outside
// it: a failed QCOMPARE inside the lambda would leave only the lambda.
void UnsavedChangesTest::saveQuestionBox() {
  QFETCH(QString, press);
  QFETCH(ide::SaveAnswer, answer);
  QWidget owner;
  QString title, text;
  QStringList buttons, unnamed_buttons;
  Answer<QMessageBox> reply([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    for (QAbstractButton* b : box->buttons()) {
      buttons << b->text();
      // Gathers the buttons whose accessible name differs from the visible label, so a screen
      // reader would announce something else. The list must end up empty.
      if (QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name) != b->text()) unnamed_buttons << b->text();
    }
    if (press == "Escape" || press == "Return") {
      QTest::keyClick(box, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
      return;
    }
    for (QAbstractButton* b : box->buttons())
      if (b->text() == press) b->click();
  });
  QCOMPARE(ide::dialog_questions(&owner).save_changes("mine.ikv"), answer);
  QCOMPARE(title, QStringLiteral("KIV"));
  QCOMPARE(text, QStringLiteral("是否保存对 mine.ikv 的更改？"));
  // The order of buttons in a message box can vary with the platform, so they are compared sorted.
  // Sorting goes by character code, which puts 不 before 保 and 保 before 取.
  buttons.sort();
  QCOMPARE(buttons, (QStringList{"不保存", "保存", "取消"}));
  QCOMPARE(unnamed_buttons, QStringList());
}

QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
