// Recovery of unsaved work: the recovery file as written and read back, how
// it follows the text, what a newly started IDE offers after a crash (and
// what it leaves to IDEs still running), and a folder that cannot be written.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ide/files/program_document.h"
#include "ide/output/output_panel.h"
#include "ide/recovery/recovery_keeper.h"
#include "ide/recovery/recovery_record.h"
#include "ide/recovery/recovery_store.h"
#include "posted_events.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::Answer;
using kiv::test::output_lines;
using kiv::test::output_texts;
using kiv::test::read_file;
using kiv::test::ScriptedQuestions;
using kiv::test::type_at_end;
using kiv::test::wait_until_idle;
using kiv::test::write_file;

// Lets the enum be a column of a data-driven test. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ide::RestoreAnswer)

namespace {

// Just the start of the message; the folder is expected further on in the same line.
const QString UNWRITABLE = QStringLiteral("⚠️ 无法写入恢复文件");

// Points the user's data folder at a fresh temporary folder.
struct DataFolder {
  // Removed with this object, together with the recovery files in it.
  QTemporaryDir dir;
  // Must be constructed before anything that uses `recovery_folder()`, or that code would work in
  // the folder of an earlier test or of the user.
  DataFolder() { qputenv("XDG_DATA_HOME", dir.path().toUtf8()); }
  QStringList files() const { return QDir(ide::recovery_folder()).entryList(QDir::Files, QDir::Name); }
};

// A recovery file as an IDE that crashed leaves it: no one holds its lock.
void write_orphan(const QString& id, const QString& text, const std::optional<QString>& file, int age_s) {
  QDir().mkpath(ide::recovery_folder());
  const QString path = ide::recovery_folder() + "/" + id + ide::RECOVERY_SUFFIX;
  // An empty string means the record was written; otherwise it holds the error. The process id
  // 4242 is just a value for the record.
  QCOMPARE(ide::write_recovery_record(path, {text, file, 4242}), QString());
  QFile f(path);
  // Opened for reading and writing, because write-only mode would empty the record.
  // `setFileTime()` needs an open file.
  QVERIFY(f.open(QIODevice::ReadWrite));
  // Orphans are offered by age, so `age_s` sets their order: 30 comes before 20.
  QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-age_s), QFileDevice::FileModificationTime));
}

}  // namespace

// Tests that use the user's data folder point XDG_DATA_HOME at a temporary one, so no test finds
// the orphans of another. Files are written and removed by a worker, hence `wait_for_worker()`
// before a folder is listed.
class RecoveryTest : public QObject {
  Q_OBJECT
 private slots:
  void recordRoundTrip_data();
  void recordRoundTrip();
  void notARecord_data();
  void notARecord();
  void fileFollowsTheUnsavedText_data();
  void fileFollowsTheUnsavedText();
  void crashedIdeIsOfferedAndRestored_data();
  void crashedIdeIsOfferedAndRestored();
  void severalOrphansOneAfterAnother_data();
  void severalOrphansOneAfterAnother();
  void discardedOrphanIsDeletedAndTheWelcomeRuns();
  void unwritableFolderIsReportedOnce();
  void restoreQuestionBox_data();
  void restoreQuestionBox();
};

void RecoveryTest::recordRoundTrip_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("file");  // "" for none
  QTest::newRow("untitled, CJK") << "/being/\nprint(\"你好\")\n"
                                 << "";
  // Characters that a text conversion might drop or replace; the program has to come back exactly
  // as typed.
  QTest::newRow("byte-order mark, CR, no-break space") << QString(QChar(0xFEFF)) + "a\rb\u00A0c"
                                                       << "/tmp/a.ikv";
  // The record begins with a header line, so a line break or a quote in the path must not end that
  // line or its string early.
  QTest::newRow("path with line break and quotes") << "x"
                                                   << "/tmp/we\"ird\nname.ikv";
  QTest::newRow("empty text") << ""
                              << "/tmp/empty.ikv";
}

void RecoveryTest::recordRoundTrip() {
  QFETCH(QString, text);
  QFETCH(QString, file);
  QTemporaryDir dir;
  const QString path = dir.filePath("r.kivrec");
  // An untitled program has no file at all, which the record keeps apart from an empty path.
  const std::optional<QString> owner = file.isEmpty() ? std::nullopt : std::optional<QString>(file);
  QCOMPARE(ide::write_recovery_record(path, {text, owner, 17}), QString());
  const std::optional<ide::RecoveryRecord> back = ide::read_recovery_record(path);
  QVERIFY(back);
  QCOMPARE(back->text, text);
  QCOMPARE(back->file, owner);
  QCOMPARE(back->pid, 17);
  // Nothing else may stay behind, such as a temporary file used while writing.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"r.kivrec"});
}

void RecoveryTest::notARecord_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("empty") << QByteArray();
  // Without a line break there is no complete header line to read.
  QTest::newRow("no header line") << QByteArray("/being/");
  QTest::newRow("a program") << QByteArray("/being/\nprint(\"a\")\n");
  // Well-formed, but numbered 2: a record with a version this reader does not know is turned down
  // as a whole.
  QTest::newRow("other version") << QByteArray("{\"kiv-recovery\":2,\"file\":null}\ntext");
}

void RecoveryTest::notARecord() {
  QFETCH(QByteArray, bytes);
  QTemporaryDir dir;
  write_file(dir.filePath("r.kivrec"), bytes);
  QVERIFY(!ide::read_recovery_record(dir.filePath("r.kivrec")));
  // A missing file gives the same empty result as an unreadable one, so callers have one case to
  // handle.
  QVERIFY(!ide::read_recovery_record(dir.filePath("missing.kivrec")));
}

// The file appears once typing pauses and goes with the unsaved text, each
// way the text stops being unsaved.
void RecoveryTest::fileFollowsTheUnsavedText_data() {
  QTest::addColumn<QString>("ending");
  QTest::addColumn<QStringList>("left");  // suffixes of the files left
  // The record goes but the lock stays, because the keeper is still at work. Only the normal exit
  // removes both.
  QTest::newRow("saved") << "saved" << QStringList{ide::LOCK_SUFFIX};
  QTest::newRow("undone") << "undone" << QStringList{ide::LOCK_SUFFIX};
  QTest::newRow("不保存") << "discarded" << QStringList{ide::LOCK_SUFFIX};
  QTest::newRow("normal exit") << "exit" << QStringList();
}

void RecoveryTest::fileFollowsTheUnsavedText() {
  QFETCH(QString, ending);
  QFETCH(QStringList, left);
  // Comes first, since the keeper is given `recovery_folder()` when it is built.
  DataFolder data;
  ide::ProgramDocument doc;
  ide::RecoveryKeeper keeper(&doc, ide::recovery_folder());
  // The path need not exist: it is only noted in the record.
  doc.set_current_file("/nowhere/prog.ikv");
  doc.replace_text("/being/\nprint(1)");
  QTRY_VERIFY(QFileInfo::exists(keeper.record_path()));
  const std::optional<ide::RecoveryRecord> written = ide::read_recovery_record(keeper.record_path());
  QVERIFY(written);
  QCOMPARE(written->text, QStringLiteral("/being/\nprint(1)"));
  QCOMPARE(written->file, std::optional<QString>("/nowhere/prog.ikv"));
  QCOMPARE(written->pid, QCoreApplication::applicationPid());

  if (ending == "saved") doc.mark_saved();
  // Undoing the one change leads back to the unmodified text, so there is nothing left to recover.
  if (ending == "undone") doc.text_document()->undo();
  if (ending == "discarded") keeper.drop();
  if (ending == "exit") keeper.finish();
  // The file operations may still be under way; listing the folder earlier could find files that
  // are about to go.
  keeper.wait_for_worker();
  QStringList suffixes;
  // `suffix()` leaves out the dot, which `LOCK_SUFFIX` has, so it is put back for the comparison.
  for (const QString& f : data.files()) suffixes << "." + QFileInfo(f).suffix();
  QCOMPARE(suffixes, left);
}

// The first IDE is still running (its file is not offered); a copy of its
// recovery file stands for one whose IDE was killed.
void RecoveryTest::crashedIdeIsOfferedAndRestored_data() {
  QTest::addColumn<bool>("with_file");
  QTest::newRow("started with the program's file") << true;
  QTest::newRow("untitled program") << false;
}

void RecoveryTest::crashedIdeIsOfferedAndRestored() {
  QFETCH(bool, with_file);
  DataFolder data;
  QTemporaryDir work;
  const QString prog = work.filePath("prog.ikv");
  write_file(prog, "/being/\nold");
  // An empty path starts the IDE with an untitled program.
  const QString start_with = with_file ? prog : QString();

  ide::MainWindow first(start_with);
  // An untitled start runs the welcome program; it has to finish before the test types.
  if (!with_file) wait_until_idle(first);
  type_at_end(first, "\nprint(\"new\")");
  const QString typed = first.document()->text();
  QTRY_VERIFY(QFileInfo::exists(first.recovery()->record_path()));
  // The copy has a name of its own that no running IDE has locked, which makes it an orphan, while
  // the original is still held by `first`.
  const QString crashed = ide::recovery_folder() + "/crashed" + ide::RECOVERY_SUFFIX;
  QVERIFY(QFile::copy(first.recovery()->record_path(), crashed));

  ide::MainWindow second(start_with);
  // Installed after the constructor has returned and still in time, because the restore question
  // is asked later, from the event loop.
  ScriptedQuestions q;
  q.restore_answers = {ide::RestoreAnswer::Restore};
  q.install(second);
  QTRY_COMPARE(q.restores_asked.size(), 1);
  // File name and path joined by "|"; an untitled program leaves the path empty. Being asked once
  // also shows that the record of the running IDE was not offered.
  QCOMPARE(q.restores_asked[0], with_file ? "prog.ikv|" + prog : QStringLiteral("未命名.ikv|"));
  QCOMPARE(second.document()->text(), typed);
  QCOMPARE(second.toolbar()->file_label()->text(), with_file ? "prog.ikv ●" : "未命名.ikv ●");
  QCOMPARE(second.document()->current_file(), with_file ? std::optional<QString>(prog) : std::nullopt);
  // Restoring changes the editor, not the file: the disk keeps the old text until the user saves.
  QCOMPARE(read_file(prog), QByteArray("/being/\nold"));
  // Nothing runs: not the restored program, not the welcome program.
  QVERIFY(test::drain_posted_events());
  QVERIFY(!second.run_host()->running());
  QCOMPARE(output_texts(*second.output()), QStringList());
  // The new window held no unsaved text, so there was nothing to ask about before replacing it.
  QVERIFY(q.saves_asked.isEmpty());

  // The second IDE's own recovery file takes the text over from the orphan.
  QTRY_VERIFY(!QFileInfo::exists(crashed));
  second.recovery()->wait_for_worker();
  QCOMPARE(ide::read_recovery_record(second.recovery()->record_path())->text, typed);
  // The record of the IDE that is still running must survive the clean-up of the orphan.
  QVERIFY(QFileInfo::exists(first.recovery()->record_path()));

  if (with_file) {
    // Undo leads back to the file as it is on disk.
    second.document()->text_document()->undo();
    QCOMPARE(second.document()->text(), QStringLiteral("/being/\nold"));
    QCOMPARE(second.toolbar()->file_label()->text(), QStringLiteral("prog.ikv"));
  }
}

// Three orphans, oldest first: A and B are restored, C is thrown away.
// Restoring B would replace A's text, which is unsaved, so the save
// question comes first; "取消" keeps A and leaves B for the next start.
void RecoveryTest::severalOrphansOneAfterAnother_data() {
  QTest::addColumn<ide::SaveAnswer>("answer_for_a");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("left");
  QTest::newRow("不保存") << ide::SaveAnswer::Discard << "/being/\nB" << QStringList();
  QTest::newRow("取消") << ide::SaveAnswer::Cancel << "/being/\nA" << QStringList{"b.kivrec"};
}

void RecoveryTest::severalOrphansOneAfterAnother() {
  QFETCH(ide::SaveAnswer, answer_for_a);
  QFETCH(QString, text);
  QFETCH(QStringList, left);
  DataFolder data;
  QTemporaryDir work;
  const QString b_file = work.filePath("gone/b.ikv");  // its file no longer exists
  // Written in the order c, a, b with ages of 10, 30 and 20 seconds, so the questions should come
  // as a, b, c.
  write_orphan("c", "/being/\nC", std::nullopt, 10);
  write_orphan("a", "/being/\nA", std::nullopt, 30);
  write_orphan("b", "/being/\nB", b_file, 20);

  ide::MainWindow ed;
  ScriptedQuestions q;
  q.restore_answers = {ide::RestoreAnswer::Restore, ide::RestoreAnswer::Restore, ide::RestoreAnswer::Discard};
  // One answer is enough. A goes into an empty editor and C is discarded; only B would replace
  // unsaved text.
  q.save_answers = {answer_for_a};
  q.install(ed);
  QTRY_COMPARE(q.restores_asked.size(), 3);
  // All three are offered even when the save question is cancelled: giving up on B does not end
  // the round.
  QCOMPARE(q.restores_asked, (QStringList{"未命名.ikv|", "b.ikv|" + b_file, "未命名.ikv|"}));
  QCOMPARE(q.saves_asked, QStringList{"未命名.ikv"});
  QCOMPARE(ed.document()->text(), text);
  QVERIFY(ed.toolbar()->file_label()->text().endsWith(" ●"));
  ed.recovery()->wait_for_worker();
  QStringList orphans = QDir(ide::recovery_folder()).entryList({"*.kivrec"}, QDir::Files);
  // The IDE's own record for the restored text has the same ending and would otherwise be counted
  // as an orphan.
  orphans.removeOne(QFileInfo(ed.recovery()->record_path()).fileName());
  QCOMPARE(orphans, left);
  QVERIFY(!ed.run_host()->running());
}

void RecoveryTest::discardedOrphanIsDeletedAndTheWelcomeRuns() {
  DataFolder data;
  write_orphan("old", "/being/\nlost", std::nullopt, 5);
  ide::MainWindow ed;
  ScriptedQuestions q;
  q.restore_answers = {ide::RestoreAnswer::Discard};
  q.install(ed);
  // `value(0)` gives an empty string while there is no output yet, where `[0]` would read past the
  // end of the list.
  QTRY_COMPARE(output_texts(*ed.output()).value(0), QStringLiteral("⏳ 运行中..."));
  QCOMPARE(q.restores_asked.size(), 1);
  QCOMPARE(ed.toolbar()->file_label()->text(), QStringLiteral("未命名.ikv"));
  wait_until_idle(ed);
  ed.recovery()->wait_for_worker();
  // Not even a lock file is left: nothing was typed, so this IDE had no unsaved text to record.
  QCOMPARE(data.files(), QStringList());
}

// A file stands where the data folder would be, so no folder can be made.
void RecoveryTest::unwritableFolderIsReportedOnce() {
  QTemporaryDir work;
  write_file(work.filePath("blocked"), "");
  qputenv("XDG_DATA_HOME", work.filePath("blocked").toUtf8());
  const QString prog = work.filePath("prog.ikv");
  write_file(prog, "/being/\n");
  // Opened with a file, so no output of the welcome program mixes with the lines counted below.
  ide::MainWindow ed(prog);
  for (const char* typed : {"a", "b", "c"}) {
    type_at_end(ed, typed);
    // Writes at once instead of waiting for a pause in typing, so each of the three rounds makes
    // an attempt that fails.
    ed.recovery()->snapshot();
    ed.recovery()->wait_for_worker();
    // Lets the failure reported by the worker reach the window before the next round.
    QCoreApplication::processEvents();
  }
  QCOMPARE(ed.document()->text(), QStringLiteral("/being/\nabc"));
  const auto lines = output_lines(*ed.output());
  // Three failed attempts, one message; typing goes on unharmed.
  QCOMPARE(lines.size(), 1);
  QVERIFY(lines[0].text.startsWith(UNWRITABLE));
  QVERIFY(lines[0].text.contains(ide::recovery_folder()));
  QCOMPARE(lines[0].style, QStringLiteral("info"));
}

void RecoveryTest::restoreQuestionBox_data() {
  QTest::addColumn<QString>("press");
  QTest::addColumn<ide::RestoreAnswer>("answer");
  QTest::newRow("恢复") << "恢复" << ide::RestoreAnswer::Restore;
  QTest::newRow("丢弃") << "丢弃" << ide::RestoreAnswer::Discard;
}

// Escape does not close the box: the text is only thrown away on "丢弃".
void RecoveryTest::restoreQuestionBox() {
  QFETCH(QString, press);
  QFETCH(ide::RestoreAnswer, answer);
  QWidget owner;
  QString title, text, informative, default_button;
  QStringList buttons;
  bool escaped = false, open_after_escape = false;
  // Called again while the box is still open. The first call presses Escape and returns, and the
  // next one reads the box and answers it, which can happen only if Escape left it open.
  Answer<QMessageBox> reply([&](QMessageBox* box) {
    if (!escaped) {
      escaped = true;
      QTest::keyClick(box, Qt::Key_Escape);
      open_after_escape = box->isVisible();
      return;
    }
    title = box->windowTitle();
    text = box->text();
    informative = box->informativeText();
    default_button = box->defaultButton() ? box->defaultButton()->text() : QString();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    // Last of all, since the click closes the box that the lines above read from.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == press) b->click();
  });
  // Blocks until the callback has pressed a button, so all the captured values are filled in when
  // it returns.
  QCOMPARE(ide::dialog_questions(&owner).restore("prog.ikv", "/home/x/prog.ikv"), answer);
  QVERIFY(open_after_escape);
  QCOMPARE(title, QStringLiteral("KIV"));
  QVERIFY(text.startsWith(QStringLiteral("发现上次没有保存的程序，要恢复吗？")));
  QVERIFY(text.contains(QStringLiteral("prog.ikv")));
  QCOMPARE(informative, QStringLiteral("/home/x/prog.ikv"));
  QCOMPARE(default_button, QStringLiteral("恢复"));
  // The order of buttons in a box depends on the platform's style, so they are sorted before the
  // comparison.
  buttons.sort();
  QCOMPARE(buttons, (QStringList{"丢弃", "恢复"}));
}

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
