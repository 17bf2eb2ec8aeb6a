// The project panel: the tree read from a folder (order, exclusions, pinned
// rows), double click and the context menu, rename and delete with their
// dialogs, the trash, and the pinned-files list that outlives the panel.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ide/files/program_document.h"
#include "ide/project/pinned_list.h"
#include "ide/project/project_model.h"
#include "ide/project/project_panel.h"
#include "project_rows.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::find_row;
using kiv::test::read_file;
using kiv::test::rows;
using kiv::test::visible_window;
using kiv::test::write_file;

namespace {

// Answers every message box in turn with the next of `replies`, keeping
// their titles and texts.
struct Boxes {
  // Taken from the front, one per box. Once the list is empty a box is answered with Ok, so
  // `Boxes({})` suits tests that expect nothing but error boxes.
  QList<QMessageBox::StandardButton> replies;
  QStringList titles, texts;
  // A modal dialog runs an event loop of its own, and timers still fire in it. That is how a box
  // gets its answer although the test line that opened it has not returned yet.
  QTimer poll;
  // The callback keeps `this`, so the object has to stay where it was built; the QTimer member
  // already forbids copying it. With `poll` as the context object, the connection ends together
  // with the struct.
  explicit Boxes(QList<QMessageBox::StandardButton> answers) : replies(std::move(answers)) {
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
      // One box at most per tick, and a tick without a box records nothing. With replies {Yes, No}
      // the first box to appear gets Yes and the second No.
      QMessageBox* box = visible_window<QMessageBox>();
      if (!box) return;
      titles << box->windowTitle();
      texts << box->text();
      const auto reply = replies.isEmpty() ? QMessageBox::Ok : replies.takeFirst();
      // `button()` gives null when the box has no such standard button. Rejecting the box then
      // still ends its event loop, so the test goes on to its comparisons instead of hanging.
      if (QAbstractButton* b = box->button(reply))
        b->click();
      else
        box->reject();
    });
    // Polling goes on until the object is destroyed, so boxes opened by later commands in the same
    // scope are answered too.
    poll.start(10);
  }
};

// Types `answer` into the next text question, or cancels it.
struct TextAnswer {
  // Label, title and prefilled text of the dialog joined with "|", so one comparison covers all
  // three. Stays empty if no dialog came up.
  QString label;
  kiv::test::Answer<QInputDialog> answer;
  // `nullopt` cancels the dialog, while an empty string is typed and accepted; the two are
  // different cases for the panel.
  explicit TextAnswer(std::optional<QString> reply)
      : answer([this, reply](QInputDialog* d) {
          // Read before `setTextValue()`, since afterwards the name that the panel had filled in
          // would be gone.
          label = d->labelText() + QLatin1Char('|') + d->windowTitle() + QLatin1Char('|') + d->textValue();
          if (!reply) return d->reject();
          d->setTextValue(*reply);
          d->accept();
        }) {}
};

// The panel on a project of three files.
struct Fixture : test::ShownProjectPanel {
  // Separate from the application folder `app` in the base, so a pinned list written to the wrong
  // one of the two can be noticed.
  QTemporaryDir project;

  // The base writes `pinned_list` to disk before it creates the panel, because the panel loads its
  // pins on construction. The project root is set last, when the three files are there to be
  // listed.
  explicit Fixture(const QByteArray& pinned_list = {}) : ShownProjectPanel(pinned_list) {
    write_file(project.filePath("b.ikv"));
    write_file(project.filePath("c.ikv"));
    write_file(project.filePath("sub/z.ikv"));
    panel->set_project_root(project.path());
    // Rows need a laid-out window before `visualRect()` gives positions that can be clicked. A
    // timeout only logs a warning and the test carries on.
    if (!QTest::qWaitForWindowExposed(&window)) qWarning("panel not shown");
  }
  QString path(const QString& rel) const { return project.filePath(rel); }

  // Right-clicks the row with `text`; the menu that opened, or null.
  QMenu* right_click(const QString& text) {
    // Finds the row by its full text, symbol included, so a file that has just been pinned must be
    // looked up with 📌 instead of 📄.
    QTreeView* tree = panel->project_tree();
    const QModelIndex i = find_row(model(), text);
    // `scrollTo()` also opens the closed folders above the row. Without it "📄 z.ikv" inside the
    // closed "📁 sub" would have an empty rectangle and no place to click.
    if (i.isValid()) tree->scrollTo(i);
    // For a text that no row has, the click goes near the lower left corner of the viewport: with
    // a height of 300 that is (5, 295), below the few rows of these projects.
    const QPoint at = i.isValid() ? tree->visualRect(i).center() : QPoint(5, tree->viewport()->height() - 5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    // Delivered synchronously, so whatever menu the panel opens is already visible when the next
    // line looks for it. A null result means that no menu opened.
    QApplication::sendEvent(tree->viewport(), &e);
    return visible_window<QMenu>();
  }
  // Right-clicks the row and chooses the menu entry `entry`.
  void choose(const QString& row_text, const QString& entry) {
    // Any `Boxes` or `TextAnswer` the command needs must exist before this call, because the
    // dialogs are opened and answered inside it.
    QMenu* menu = right_click(row_text);
    // A failed check returns from this helper only; the calling test continues, although it is
    // already marked as failed.
    QVERIFY(menu);
    for (QAction* a : menu->actions())
      if (a->text() == entry) {
        // Closed first, so the menu is not still up when the command opens a dialog, and a later
        // `right_click()` cannot pick up this old menu.
        menu->close();
        // Runs the command synchronously, dialogs included. When it returns the files, the rows
        // and the log have changed, so callers compare at once without waiting.
        a->trigger();
        return;
      }
    QFAIL(qPrintable("no entry " + entry));
  }
};

// A null menu gives an empty list, so a menu that failed to open shows up as a failed comparison
// and not as a crash.
QStringList menu_entries(QMenu* menu) {
  QStringList texts;
  if (menu)
    for (QAction* a : menu->actions()) texts << a->text();
  return texts;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once per row of
// its `_data` slot. Panels and folders are new in each test, but XDG_DATA_HOME stays set in the
// process, so the tests that depend on the user's data folder set it themselves.
class ProjectPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void treeOrderAndExclusions();
  void missingFolderShowsThePlaceholder();
  void doubleClickLoadsOnlyFiles();
  void contextMenuEntries();
  void keysOnTheTree_data();
  void keysOnTheTree();
  void rename_data();
  void rename();
  void renameOpenPinnedFileKeepsEverythingInStep();
  void changesKeepExpandedFoldersExpanded();
  void deleteMovesToTheTrash();
  void deleteWithoutTrashAsksFirst_data();
  void deleteWithoutTrashAsksFirst();
  void deleteOfAVanishedFileFails();
  void pinnedListRoundTrip();
  void pinsFollowRelativePathsAcrossFolders();
  void pinnedListInUserDataWhenAppFolderIsNotWritable();
};

void ProjectPanelTest::treeOrderAndExclusions() {
  QTemporaryDir app, dir;
  // Each name stands for a rule: another extension is left out, a capital one is kept, hidden
  // programs are listed, and build, dist, __pycache__, 打包输出 and .git are skipped. "Build" stays
  // because the match is case-sensitive, "sub/build" goes because the rule holds at depth too, and
  // "folder.ikv" is a folder despite its ending.
  for (const char* f : {"b.ikv", "A.ikv", "c.IKV", ".notes.ikv", "readme.txt", "build/x.ikv", "dist/x.ikv",
                        "__pycache__/x.ikv", "打包输出/x.ikv", ".git/x.ikv", "Build/y.ikv", "sub/build/x.ikv",
                        "sub/z.ikv", "sub/a.ikv", "folder.ikv/inner.ikv"})
    write_file(dir.filePath(f));
  // A folder without programs still gets a row.
  QDir(dir.path()).mkdir("empty");
  // Points back at the project itself. Following the link would list the project inside itself
  // again and again, so "📁 loop" is expected as a row without children.
  QFile::link(dir.path(), dir.filePath("sub/loop"));
  // Has to be written before the panel is constructed, which is when the list is read.
  write_file(app.filePath(".kiv_pinned.txt"), "b.ikv\nsub/z.ikv\n");
  ide::ProgramDocument doc;
  ide::ProjectPanel panel(app.path(), &doc);
  panel.set_project_root(dir.path());
  // On each level folders come first, then pinned files, then the rest, each group by code point:
  // "." (0x2E) before "A" (0x41) before "c" (0x63). Pinning outranks the name, so z.ikv stands
  // above a.ikv in "sub".
  const QStringList expected = {"📁 Build",      "  📄 y.ikv", "📁 empty",   "📁 folder.ikv", "  📄 inner.ikv",
                                "📁 sub",        "  📁 loop",  "  📌 z.ikv", "  📄 a.ikv",    "📌 b.ikv",
                                "📄 .notes.ikv", "📄 A.ikv",   "📄 c.IKV"};
  QCOMPARE(rows(*panel.model()), expected);
  // The row text carries a symbol and a bare file name; the absolute path is kept under
  // `PATH_ROLE`.
  QCOMPARE(find_row(*panel.model(), "📌 b.ikv").data(ide::ProjectModel::PATH_ROLE).toString(), dir.path() + "/b.ikv");
  // `rows()` walks the model and sees children of closed folders as well, so that a folder starts
  // closed has to be asked of the view.
  QVERIFY(!panel.project_tree()->isExpanded(find_row(*panel.model(), "📁 sub")));
}

void ProjectPanelTest::missingFolderShowsThePlaceholder() {
  Fixture fx;
  fx.panel->set_project_root(fx.path("nowhere"));
  // The model is not left empty: it holds one placeholder row, which offers no context menu.
  QCOMPARE(rows(fx.model()), QStringList{"(未选择项目文件夹)"});
  QCOMPARE(fx.right_click("(未选择项目文件夹)"), nullptr);
}

void ProjectPanelTest::doubleClickLoadsOnlyFiles() {
  Fixture fx;
  QSignalSpy loaded(fx.panel, &ide::ProjectPanel::fileActivated);
  QTreeView* tree = fx.panel->project_tree();
  for (const char* row : {"📁 sub", "📄 c.ikv"}) {
    // Computed anew in each round, since a double click on "📁 sub" can open the folder and push
    // c.ikv further down.
    const QRect r = tree->visualRect(find_row(fx.model(), row));
    // What the system delivers for a double click: a click, then a second
    // press reported as a double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, r.center());
  }
  // One signal for both rows: the folder sends none, and the file sends one although it received a
  // single click as well as a double click.
  QCOMPARE(loaded.size(), 1);
  QCOMPARE(loaded.front().front().toString(), fx.path("c.ikv"));
}

void ProjectPanelTest::keysOnTheTree_data() {
  QTest::addColumn<int>("key");
  // Names the one outcome expected of the key; the test also checks that the other two did not
  // happen.
  QTest::addColumn<QString>("effect");
  QTest::newRow("Return opens") << int(Qt::Key_Return) << "opened";
  QTest::newRow("Enter opens") << int(Qt::Key_Enter) << "opened";
  QTest::newRow("F2 renames") << int(Qt::Key_F2) << "renamed";
  QTest::newRow("Delete asks, then trashes") << int(Qt::Key_Delete) << "asked";
}

// On the current row, as the context menu's entries do; on a folder row
// Return opens or closes the folder.
void ProjectPanelTest::keysOnTheTree() {
  QFETCH(int, key);
  QFETCH(QString, effect);
  QTemporaryDir data;
  // Must be set before the deletion: the home trash lies below this folder, so the Delete row puts
  // its file there and not into the trash of whoever runs the tests.
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  Fixture fx;
  QSignalSpy opened(fx.panel, &ide::ProjectPanel::fileActivated);
  // Both answers are prepared whatever the key is. A key that opens the wrong dialog is therefore
  // answered and shows in the comparisons below instead of blocking the test.
  Boxes boxes({QMessageBox::Yes});
  TextAnswer asked(QStringLiteral("d.ikv"));
  QTreeView* tree = fx.panel->project_tree();
  tree->setFocus();
  tree->setCurrentIndex(find_row(fx.model(), "📄 b.ikv"));
  QTest::keyClick(tree, Qt::Key(key));
  QCOMPARE(opened.size(), effect == "opened" ? 1 : 0);
  if (effect == "opened") QCOMPARE(opened.front().front().toString(), fx.path("b.ikv"));
  QCOMPARE(QFileInfo::exists(fx.path("d.ikv")), effect == "renamed");
  QCOMPARE(boxes.titles, effect == "asked" ? QStringList{"删除确认"} : QStringList{});
  // Opening is the only outcome that leaves b.ikv in place: renaming moves it to d.ikv, and
  // deleting sends it to the trash.
  QCOMPARE(QFileInfo::exists(fx.path("b.ikv")), effect == "opened");

  if (key != Qt::Key_Return) return;
  const QModelIndex sub = find_row(fx.model(), "📁 sub");
  tree->setCurrentIndex(sub);
  // Compared with the state before the key, so the check holds whether the folder was open or
  // closed.
  const bool was_open = tree->isExpanded(sub);
  QTest::keyClick(tree, Qt::Key_Return);
  QCOMPARE(tree->isExpanded(sub), !was_open);
  // Still the one signal from b.ikv; Return on a folder row does not count as opening a file.
  QCOMPARE(opened.size(), 1);
}

void ProjectPanelTest::contextMenuEntries() {
  Fixture fx;
  QCOMPARE(fx.right_click("📁 sub"), nullptr);
  QMenu* menu = fx.right_click("📄 b.ikv");
  QCOMPARE(menu_entries(menu), (QStringList{"✏️ 重命名", "🗑️ 删除", "📌 置顶"}));
  // The right click itself already makes the row the command target and the current row, before
  // any entry is chosen.
  QCOMPARE(fx.panel->ctx_path(), fx.path("b.ikv"));
  QCOMPARE(fx.panel->project_tree()->currentIndex().data().toString(), QStringLiteral("📄 b.ikv"));
  menu->close();
  fx.choose("📄 b.ikv", "📌 置顶");
  // The row is now found under 📌, and its third entry offers the reverse command.
  QCOMPARE(menu_entries(fx.right_click("📌 b.ikv")), (QStringList{"✏️ 重命名", "🗑️ 删除", "📌 取消置顶"}));
}

void ProjectPanelTest::rename_data() {
  // Optional, to tell a cancelled dialog (no value) from an accepted empty name.
  QTest::addColumn<std::optional<QString>>("answer");
  QTest::addColumn<QString>("file_after");  // the file b.ikv is found under afterwards
  // Text of the error box; empty when no box may appear.
  QTest::addColumn<QString>("error");
  QTest::newRow("extension added") << std::optional<QString>("d") << "d.ikv"
                                   << "";
  // The extension is recognised in either case, so ".ikv" is not appended a second time to give
  // "d.IKV.ikv".
  QTest::newRow("capital extension kept") << std::optional<QString>("d.IKV") << "d.IKV"
                                          << "";
  QTest::newRow("blanks trimmed") << std::optional<QString>("  d.ikv ") << "d.ikv"
                                  << "";
  // Counts as unchanged only if it equals the old name exactly as typed. " b.ikv " differs, is
  // trimmed to "b.ikv", and then meets the existing file. "b" ends the same way once its extension
  // is added.
  QTest::newRow("old name with blanks") << std::optional<QString>(" b.ikv ") << "b.ikv"
                                        << "已存在同名文件: b.ikv";
  QTest::newRow("old name without extension") << std::optional<QString>("b") << "b.ikv"
                                              << "已存在同名文件: b.ikv";
  QTest::newRow("another file's name") << std::optional<QString>("c") << "b.ikv"
                                       << "已存在同名文件: c.ikv";
  // The rejected name is appended trimmed but without an added extension: " .. " is reported as
  // "..", and "../moved" not as "../moved.ikv".
  const QString elsewhere = "新文件名不能含有 /、\\ 或 ..，只能改名字，不能把文件移到别的文件夹: ";
  QTest::newRow("up and out") << std::optional<QString>("../moved") << "b.ikv" << elsewhere + "../moved";
  QTest::newRow("into a sub-folder") << std::optional<QString>("sub/b2") << "b.ikv" << elsewhere + "sub/b2";
  QTest::newRow("backslash") << std::optional<QString>("sub\\b2") << "b.ikv" << elsewhere + "sub\\b2";
  QTest::newRow("dots alone") << std::optional<QString>(" .. ") << "b.ikv" << elsewhere + "..";
  QTest::newRow("unchanged") << std::optional<QString>("b.ikv") << "b.ikv"
                             << "";
  QTest::newRow("empty") << std::optional<QString>("") << "b.ikv"
                         << "";
  QTest::newRow("cancelled") << std::optional<QString>() << "b.ikv"
                             << "";
}

void ProjectPanelTest::rename() {
  QFETCH(std::optional<QString>, answer);
  QFETCH(QString, file_after);
  QFETCH(QString, error);
  Fixture fx;
  QSignalSpy logged(fx.panel, &ide::ProjectPanel::logged);
  // No replies are listed, so an error box is closed with Ok, or rejected if it has no such
  // button.
  Boxes boxes({});
  TextAnswer asked(answer);
  fx.choose("📄 b.ikv", "✏️ 重命名");
  QCOMPARE(asked.label, QStringLiteral("请输入新文件名（b.ikv）|重命名|b.ikv"));
  // Holds for each row: renamed or not, the content is what `write_file()` put there by default.
  QCOMPARE(read_file(fx.path(file_after)), QByteArray("/being/\n"));
  const bool renamed = file_after != "b.ikv";
  QCOMPARE(QFileInfo::exists(fx.path("b.ikv")), !renamed);
  QCOMPARE(boxes.texts, error.isEmpty() ? QStringList() : QStringList{error});
  // Shows that "sub/b2" and "sub\b2" created nothing in the sub-folder; the next line does the
  // same for "../moved" beside the project folder.
  QCOMPARE(QDir(fx.path("sub")).entryList(QDir::Files), QStringList{"z.ikv"});
  QVERIFY(!QFileInfo::exists(fx.project.filePath("../moved.ikv")));
  if (!error.isEmpty()) QCOMPARE(boxes.titles, QStringList{"重命名失败"});
  // One log line for a real rename, none for an error, a cancelled dialog or an unchanged name.
  QCOMPARE(logged.size(), renamed ? 1 : 0);
  if (renamed) {
    QCOMPARE(logged.front().front().toString(), "✏️ 已重命名: b.ikv → " + file_after);
    QVERIFY(find_row(fx.model(), "📄 " + file_after).isValid());
  }
}

void ProjectPanelTest::renameOpenPinnedFileKeepsEverythingInStep() {
  Fixture fx;
  // The file is made both the open document and a pinned one, so the rename has three records to
  // carry along: the document's path, the set of pins and the list on disk.
  fx.doc.set_current_file(fx.path("sub/z.ikv"));
  fx.choose("📄 z.ikv", "📌 置顶");
  TextAnswer asked(QStringLiteral("y"));
  fx.choose("📌 z.ikv", "✏️ 重命名");
  // Typing just "y" keeps the folder and gains the extension: sub/z.ikv becomes sub/y.ikv.
  QCOMPARE(fx.doc.current_file(), fx.path("sub/y.ikv"));
  QCOMPARE(fx.doc.display_name(), QStringLiteral("y.ikv"));
  // Pins are kept relative to the project folder, with the sub-folder as part of the key.
  QCOMPARE(fx.panel->pinned(), QSet<QString>{"sub/y.ikv"});
  QCOMPARE(read_file(fx.pinned_list()), QByteArray("sub/y.ikv\n"));
  QVERIFY(find_row(fx.model(), "📌 y.ikv").isValid());
}

// Each command rebuilds the rows; the folders the user opened stay open,
// the closed ones closed.
void ProjectPanelTest::changesKeepExpandedFoldersExpanded() {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  Fixture fx;
  write_file(fx.path("sub/inner/deep.ikv"));
  write_file(fx.path("other/o.ikv"));
  // Needed to give rows to the files written after the fixture had listed the folder.
  fx.panel->refresh_project();
  QTreeView* tree = fx.panel->project_tree();
  // Looks the row up on each call, because a model index taken before a command is not valid once
  // the rows have been rebuilt.
  const auto expanded = [&](const QString& row) { return tree->isExpanded(find_row(fx.model(), row)); };
  tree->expand(find_row(fx.model(), "📁 sub"));
  tree->expand(find_row(fx.model(), "📁 inner"));

  Boxes boxes({QMessageBox::Yes});
  fx.choose("📄 z.ikv", "📌 置顶");
  QVERIFY(expanded("📁 sub") && expanded("📁 inner") && !expanded("📁 other"));
  fx.choose("📌 z.ikv", "📌 取消置顶");
  QVERIFY(expanded("📁 sub") && expanded("📁 inner") && !expanded("📁 other"));
  {
    // Limited to a block, so this answer is gone before the next command runs.
    TextAnswer asked(QStringLiteral("y"));
    fx.choose("📄 deep.ikv", "✏️ 重命名");
  }
  QVERIFY(find_row(fx.model(), "📄 y.ikv").isValid());
  QVERIFY(expanded("📁 sub") && expanded("📁 inner") && !expanded("📁 other"));
  fx.choose("📄 z.ikv", "🗑️ 删除");
  QVERIFY(!QFileInfo::exists(fx.path("sub/z.ikv")));
  QVERIFY(expanded("📁 sub") && expanded("📁 inner") && !expanded("📁 other"));

  // A folder that was open through all the earlier rebuilds and is closed now must stay closed, so
  // the state to restore has to come from the tree as it is, not from what was once open.
  tree->collapse(find_row(fx.model(), "📁 sub"));
  fx.panel->refresh_project();
  QVERIFY(!expanded("📁 sub"));
}

// The open, pinned file goes to a trash in a temporary data folder; the
// editor keeps its text but no longer names a file.
void ProjectPanelTest::deleteMovesToTheTrash() {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  Fixture fx;
  fx.doc.replace_text("kept text");
  fx.doc.set_current_file(fx.path("b.ikv"));
  fx.choose("📄 b.ikv", "📌 置顶");
  // Created after the pinning, so its count covers the deletion alone.
  QSignalSpy logged(fx.panel, &ide::ProjectPanel::logged);
  Boxes boxes({QMessageBox::Yes});
  fx.choose("📌 b.ikv", "🗑️ 删除");
  QCOMPARE(boxes.titles, QStringList{"删除确认"});
  QCOMPARE(boxes.texts, QStringList{"确定要删除「b.ikv」吗？\n\n文件会送入回收站，可恢复。"});
  QVERIFY(!QFileInfo::exists(fx.path("b.ikv")));
  // The home trash is "Trash/files" below XDG_DATA_HOME, which is the temporary folder here; the
  // content has to arrive unchanged.
  QCOMPARE(read_file(data.filePath("Trash/files/b.ikv")), QByteArray("/being/\n"));
  QVERIFY(!fx.doc.current_file());
  // Without a file the document falls back to its untitled name, while the next line checks that
  // its text is still there.
  QCOMPARE(fx.doc.display_name(), QStringLiteral("未命名.ikv"));
  QCOMPARE(fx.doc.text(), QStringLiteral("kept text"));
  QVERIFY(fx.panel->pinned().isEmpty());
  QCOMPARE(read_file(fx.pinned_list()), QByteArray());
  QCOMPARE(rows(fx.model()), (QStringList{"📁 sub", "  📄 z.ikv", "📄 c.ikv"}));
  QCOMPARE(logged.size(), 1);
  QCOMPARE(logged.front().front().toString(), QStringLiteral("🗑️ 已删除: b.ikv"));

  Boxes declined({QMessageBox::No});
  fx.choose("📄 c.ikv", "🗑️ 删除");
  QVERIFY(QFileInfo::exists(fx.path("c.ikv")));
}

// No trash can take the file: it is deleted for good only once the user,
// told it cannot be restored, agrees.
void ProjectPanelTest::deleteWithoutTrashAsksFirst_data() {
  QTest::addColumn<bool>("agree");
  QTest::newRow("agrees") << true;
  QTest::newRow("declines") << false;
}

void ProjectPanelTest::deleteWithoutTrashAsksFirst() {
  QFETCH(bool, agree);
  QTemporaryDir work;
  // A plain file on the way to the data folder: "not-a-folder/data" cannot be created, and so
  // neither can a home trash.
  write_file(work.filePath("not-a-folder"));
  qputenv("XDG_DATA_HOME", work.filePath("not-a-folder/data").toUtf8());
  const QString cwd = QDir::currentPath();
  // With the working folder inside `work`, anything created by a relative path would land there
  // and be found by the last check.
  QDir::setCurrent(work.path());
  Fixture fx;
  QSignalSpy logged(fx.panel, &ide::ProjectPanel::logged);
  // The first Yes answers the usual question. The second reply goes to the box about the missing
  // trash and decides whether the file survives.
  Boxes boxes({QMessageBox::Yes, agree ? QMessageBox::Yes : QMessageBox::No});
  fx.choose("📄 b.ikv", "🗑️ 删除");
  // Restored before the comparisons, because a failing one returns at once and would leave the
  // process in a folder that is about to be removed.
  QDir::setCurrent(cwd);
  QCOMPARE(boxes.titles, (QStringList{"删除确认", "无法送入回收站"}));
  QVERIFY(boxes.texts.last().contains("不能恢复"));
  QCOMPARE(QFileInfo::exists(fx.path("b.ikv")), !agree);
  QCOMPARE(logged.size(), agree ? 1 : 0);
  QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"not-a-folder"});
}

void ProjectPanelTest::deleteOfAVanishedFileFails() {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  Fixture fx;
  // Pinned beforehand, so the test can show that a failed deletion keeps the pin.
  fx.choose("📄 b.ikv", "📌 置顶");
  // Removed without telling the panel, whose row is still there to be clicked.
  QFile::remove(fx.path("b.ikv"));
  QSignalSpy logged(fx.panel, &ide::ProjectPanel::logged);
  Boxes boxes({QMessageBox::Yes});
  fx.choose("📌 b.ikv", "🗑️ 删除");
  // The failure follows straight after the question: a file that is gone does not lead to the
  // offer of deleting it for good.
  QCOMPARE(boxes.titles, (QStringList{"删除确认", "删除失败"}));
  QVERIFY(!boxes.texts.last().isEmpty());
  QCOMPARE(fx.panel->pinned(), QSet<QString>{"b.ikv"});
  QCOMPARE(logged.size(), 0);
}

// Read trimmed, skipping empty lines and stopping at undecodable bytes;
// written sorted by code point, in the application's folder only.
void ProjectPanelTest::pinnedListRoundTrip() {
  // Covers blanks, a carriage return, an empty line and a tab. The bytes FF FE are not valid
  // UTF-8: reading ends there, the three pins before them are kept, and d.ikv after them is not
  // read.
  Fixture fx("  b.ikv \r\n\n\tsub/z.ikv\nc.ikv\n\xff\xfe bad\nd.ikv\n");
  QCOMPARE(fx.panel->pinned(), (QSet<QString>{"b.ikv", "sub/z.ikv", "c.ikv"}));
  write_file(fx.path("中.ikv"));
  write_file(fx.path("B.ikv"));
  fx.panel->refresh_project();
  fx.choose("📄 中.ikv", "📌 置顶");
  fx.choose("📄 B.ikv", "📌 置顶");
  // By code point "B" (0x42) comes before "b" (0x62), and "中" (U+4E2D) after all Latin letters.
  // Saving writes the set as loaded, so the undecodable line and d.ikv are gone from the file.
  QCOMPARE(read_file(fx.pinned_list()), QString("B.ikv\nb.ikv\nc.ikv\nsub/z.ikv\n中.ikv\n").toUtf8());
  fx.choose("📌 c.ikv", "📌 取消置顶");
  // A new panel on the same application folder has only the file to go by, so its pins show what
  // was really saved, including the removal of c.ikv.
  ide::ProjectPanel second(fx.app.path(), &fx.doc);
  QCOMPARE(second.pinned(), (QSet<QString>{"B.ikv", "b.ikv", "sub/z.ikv", "中.ikv"}));
  QVERIFY(!QFileInfo::exists(fx.path(".kiv_pinned.txt")));
}

void ProjectPanelTest::pinsFollowRelativePathsAcrossFolders() {
  Fixture fx;
  fx.choose("📄 z.ikv", "📌 置顶");
  QTemporaryDir other;
  // Has the same relative path as the file pinned in the first project, and so is expected to show
  // as pinned; a.ikv beside it is not.
  write_file(other.filePath("sub/z.ikv"));
  write_file(other.filePath("sub/a.ikv"));
  // Typed into the name field, as a user would: selecting it in the list
  // would depend on the dialog's folder listing, which loads in the background.
  kiv::test::Answer<QFileDialog> chosen([&](QFileDialog* d) {
    d->setDirectory(other.path());
    // The object name of the line edit in Qt's own file dialog. A native dialog has no such child,
    // and the check below would then fail.
    QLineEdit* name = d->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(other.path());
    // `accept()` is protected in QFileDialog but public in QDialog. The cast makes the call
    // possible, and being virtual it still runs the file dialog's version.
    static_cast<QDialog*>(d)->accept();
  });
  fx.panel->choose_project_dir();
  QCOMPARE(fx.panel->project_root(), other.path());
  QCOMPARE(rows(fx.model()), (QStringList{"📁 sub", "  📌 z.ikv", "  📄 a.ikv"}));
}

void ProjectPanelTest::pinnedListInUserDataWhenAppFolderIsNotWritable() {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  // A folder that does not exist cannot be written to, so the list moves to "kiv" below the user's
  // data folder.
  const QString list = ide::pinned_path("/nonexistent/kiv");
  QCOMPARE(list, data.filePath("kiv/.kiv_pinned.txt"));
  ide::save_pinned(list, {"a.ikv", "sub/b.ikv"});
  // `load_pinned()` fills the set it is given, so an empty one is passed to see just what the file
  // holds.
  QSet<QString> back;
  ide::load_pinned(list, back);
  QCOMPARE(back, (QSet<QString>{"a.ikv", "sub/b.ikv"}));
}

// Creates the QApplication that widgets need before running the slots.
QTEST_MAIN(ProjectPanelTest)
#include "project_panel_test.moc"
