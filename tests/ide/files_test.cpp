// Opening and saving program files: what the editor shows after opening,
// what lands on disk after saving, and what the user sees when either fails.
#include <sys/resource.h>
#include <csignal>

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ide/files/file_actions.h"
#include "ide/files/gb18030_text.h"
#include "ide/files/program_document.h"
#include "ide/output/output_panel.h"
#include "posted_events.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::Answer;
using kiv::test::output_lines;
using kiv::test::output_texts;
using kiv::test::read_file;
using kiv::test::write_file;

// Drives FileActions against real files in a temporary folder and compares three things: the bytes
// on disk, the text in the document, and what the user is shown. Each test builds its own Fixture,
// so no document or folder is shared between them. Dialogs are answered either by an Answer object
// set up before the call that opens the box, or by replacing a function in questions(), which
// keeps the box from being needed. The optional string is declared to Qt's meta-type system here
// because the GB18030 table uses it as a column type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Member order matters: files is given pointers to doc, output and owner, so it is declared last
// and destroyed first. Likewise output goes before the owner widget it was given.
struct Fixture {
  QTemporaryDir dir;
  QWidget owner;
  ide::ProgramDocument doc;
  ide::OutputPanel output{&owner};
  ide::FileActions files{&doc, &output, &owner};

  QString path(const QString& name) const { return dir.filePath(name); }
};

// Records whether a file dialog showed up, and closes it.
struct NoFileDialog {
  bool shown = false;
  // The lambda keeps this, so the struct must stay where it was built. Rejecting closes the
  // dialog, which would otherwise wait for a user.
  Answer<QFileDialog> answer{[this](QFileDialog* d) {
    shown = true;
    d->reject();
  }};
};

// Records the next message box, and closes it.
struct NextBox {
  QString title, text;
  // Declared after title and text, so the strings it writes to are built before it and outlive it.
  Answer<QMessageBox> answer{[this](QMessageBox* m) {
    title = m->windowTitle();
    text = m->text();
    m->accept();
  }};
};

}  // namespace

class FilesTest : public QObject {
  Q_OBJECT
 private slots:
  void openThenSaveRoundTrip_data();
  void openThenSaveRoundTrip();
  void openingKeepsOutputAndUndo();
  void openFailures_data();
  void openFailures();
  void openDialogOffersProgramsAndAllFiles();
  void saveAsTypedNameGainsExtension();
  void newProgramHasNoByteOrderMark();
  void gb18030Decoding_data();
  void gb18030Decoding();
  void gbkFileOpensOnRequest_data();
  void gbkFileOpensOnRequest();
  void gbkQuestionBox();
  void failedSaveLeavesTheOldFileIntact();
};

// Each row gives the bytes on disk, the text the editor should hold and the bytes after saving.
// Line ends become LF on loading and are not turned back, so the saved bytes differ from the
// original in the CR LF and lone CR rows.
void FilesTest::openThenSaveRoundTrip_data() {
  QTest::addColumn<QByteArray>("on_disk");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("saved");
  QTest::newRow("LF") << QByteArray("/being/\nprint(\"a\")") << "/being/\nprint(\"a\")"
                      << QByteArray("/being/\nprint(\"a\")");
  QTest::newRow("CR LF") << QByteArray("/being/\r\nprint(\"a\")\r\n") << "/being/\nprint(\"a\")\n"
                         << QByteArray("/being/\nprint(\"a\")\n");
  // Every lone CR is a line end of its own, so the two in a row leave an empty line between b and
  // c.
  QTest::newRow("lone CR") << QByteArray("a\rb\r\rc") << "a\nb\n\nc" << QByteArray("a\nb\n\nc");
  // The mark is the file's, not the text's: the first line reads "/being/"
  // and saving writes the mark back. Only the first mark is the file's.
  QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF/being/\n") << "/being/\n"
                                   << QByteArray("\xEF\xBB\xBF/being/\n");
  // Only the first three bytes are taken off as the mark. The next three decode to U+FEFF and stay
  // in the text, so saving writes six bytes before "/being/" again.
  QTest::newRow("second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/being/")
                                       << QString(QChar(0xFEFF)) + "/being/"
                                       << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/being/");
  // The mark has to be remembered apart from the text: the text is empty, yet three bytes must be
  // written back.
  QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << "" << QByteArray("\xEF\xBB\xBF");
  // QTextDocument::toPlainText() turns U+00A0 into an ordinary space, so this row fails if the
  // text is taken from there unchanged. The literal is split after \xA0 because a hex escape would
  // otherwise swallow the b that follows.
  QTest::newRow("no-break space, tab, CJK kept") << QByteArray(
                                                        "a\xC2\xA0"
                                                        "b\tc 你好")
                                                 << QString("a\u00A0b\tc 你好")
                                                 << QByteArray(
                                                        "a\xC2\xA0"
                                                        "b\tc 你好");
  QTest::newRow("empty file") << QByteArray() << "" << QByteArray();
}

void FilesTest::openThenSaveRoundTrip() {
  QFETCH(QByteArray, on_disk);
  QFETCH(QString, text);
  QFETCH(QByteArray, saved);
  Fixture f;
  const QString file = f.path("prog.ikv");
  write_file(file, on_disk);
  f.files.load_ikv(file);
  QCOMPARE(f.doc.text(), text);
  QCOMPARE(f.doc.current_file(), std::optional<QString>(file));
  QCOMPARE(f.doc.display_name(), QStringLiteral("prog.ikv"));

  // The document already has a file, so saving must go straight to it without asking for a name.
  NoFileDialog no_dialog;
  f.files.save_file();
  QVERIFY(!no_dialog.shown);
  QCOMPARE(read_file(file), saved);
  f.files.load_ikv(file);
  QCOMPARE(f.doc.text(), text);
  // Nothing but the program may remain in the folder, so a temporary or backup file left by saving
  // would fail here.
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"prog.ikv"});
}

void FilesTest::openingKeepsOutputAndUndo() {
  Fixture f;
  f.doc.replace_text("before");
  f.doc.mark_saved();  // no unsaved changes: opening asks nothing
  f.output.log("earlier run", ui::OutputStyle::Success);
  const QString file = f.path("a.ikv");
  write_file(file, "after");
  f.files.load_ikv(file);
  QCOMPARE(f.doc.text(), QStringLiteral("after"));
  QCOMPARE(output_texts(f.output), QStringList{"earlier run"});
  // Loading must replace the text as an undoable edit; setting it with setPlainText() would clear
  // the history and leave nothing to undo.
  f.doc.text_document()->undo();
  QCOMPARE(f.doc.text(), QStringLiteral("before"));
}

// The box column tells the two ways of reporting apart: a missing file gives a line in the output
// panel, the other failures a message box and no output.
void FilesTest::openFailures_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<bool>("box");
  QTest::newRow("missing") << "missing" << false;
  QTest::newRow("folder") << "folder" << true;
  QTest::newRow("invalid UTF-8") << "invalid" << true;
}

void FilesTest::openFailures() {
  QFETCH(QString, what);
  QFETCH(bool, box);
  Fixture f;
  const QString kept = f.path("kept.ikv");
  write_file(kept, "/being/");
  // A good file is opened first, so the checks at the end can show that a failed opening changes
  // neither the text nor the current file.
  f.files.load_ikv(kept);

  QString target = f.path("target.ikv");
  if (what == "folder") QVERIFY(QDir(f.dir.path()).mkdir("target.ikv"));
  // 0xFF is valid in neither UTF-8 nor GB18030 (see the "undefined byte" row below), so reading
  // the file as GBK is no way out.
  if (what == "invalid") write_file(target, "/being/\n\xff\xfe\n");
  NextBox seen;
  f.files.load_ikv(target);
  if (box) {
    QTRY_COMPARE(seen.title, QStringLiteral("无法打开文件"));
    QVERIFY(!seen.text.isEmpty());
    QCOMPARE(output_texts(f.output), QStringList());
  } else {
    // A box may be opened from a posted event after load_ikv returns; running those events first
    // makes its absence mean something.
    QVERIFY(test::drain_posted_events());
    QVERIFY(seen.title.isEmpty());
    QVERIFY(!test::visible_window<QMessageBox>());
    const auto lines = output_lines(f.output);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].text, QStringLiteral("文件不存在: ") + target);
    QCOMPARE(lines[0].style, QStringLiteral("info"));
  }
  QCOMPARE(f.doc.text(), QStringLiteral("/being/"));
  QCOMPARE(f.doc.current_file(), std::optional<QString>(kept));
}

void FilesTest::openDialogOffersProgramsAndAllFiles() {
  Fixture f;
  f.doc.replace_text("unchanged");
  QString title;
  QStringList filters;
  Answer<QFileDialog> answer([&](QFileDialog* d) {
    title = d->windowTitle();
    filters = d->nameFilters();
    d->reject();
  });
  f.files.open_file();
  QCOMPARE(title, QStringLiteral("打开 .ikv 文件"));
  QCOMPARE(filters, (QStringList{"KIV 程序 (*.ikv)", "所有文件 (*.*)"}));
  QCOMPARE(f.doc.text(), QStringLiteral("unchanged"));
  QVERIFY(!f.doc.current_file());
}

void FilesTest::saveAsTypedNameGainsExtension() {
  Fixture f;
  f.doc.replace_text("/being/\nprint(\"x\")");
  QString title, suffix;
  QStringList filters;
  const QString dir = f.dir.path();
  Answer<QFileDialog> answer([&](QFileDialog* d) {
    title = d->windowTitle();
    suffix = d->defaultSuffix();
    filters = d->nameFilters();
    d->setDirectory(dir);
    // What the user types into the name field.
    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText("mine");
    // accept() is protected in QFileDialog, so it is called by name through the meta-object. The
    // typed "mine" then gains the default suffix and becomes mine.ikv.
    QMetaObject::invokeMethod(d, "accept");
  });
  f.files.save_file();
  QCOMPARE(title, QStringLiteral("保存 .ikv 文件"));
  QCOMPARE(suffix, QStringLiteral("ikv"));
  QCOMPARE(filters, (QStringList{"KIV 程序 (*.ikv)", "所有文件 (*.*)"}));
  const QString file = f.path("mine.ikv");
  QCOMPARE(read_file(file), QByteArray("/being/\nprint(\"x\")"));
  QCOMPARE(f.doc.current_file(), std::optional<QString>(file));
  QCOMPARE(f.doc.display_name(), QStringLiteral("mine.ikv"));
}

// The byte-order mark belongs to the opened file, so new_program must forget it; otherwise the new
// file would start with the three bytes of marked.ikv.
void FilesTest::newProgramHasNoByteOrderMark() {
  Fixture f;
  write_file(f.path("marked.ikv"), "\xEF\xBB\xBF/being/");
  f.files.load_ikv(f.path("marked.ikv"));
  f.files.new_program();
  f.files.questions().file_path = [&f](ide::PathPurpose, const QString&) { return f.path("new.ikv"); };
  f.files.save_file();
  QCOMPARE(read_file(f.path("new.ikv")), QByteArray("/being/\n"));
}

// An empty optional means the bytes cannot be decoded. It is distinct from an empty string, which
// is the proper result for empty input.
void FilesTest::gb18030Decoding_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<std::optional<QString>>("text");
  QTest::newRow("ASCII") << QByteArray("/being/") << std::optional<QString>("/being/");
  QTest::newRow("GBK") << QByteArray("print(\"\xC4\xE3\xBA\xC3\")") << std::optional<QString>("print(\"你好\")");
  // The four bytes stand for U+10000, the first character beyond the 16-bit range, so the decoded
  // QString holds two units.
  QTest::newRow("four-byte") << QByteArray("\x90\x30\x81\x30")
                             << std::optional<QString>(QString::fromUcs4(U"\U00010000"));
  QTest::newRow("empty") << QByteArray() << std::optional<QString>("");
  // 0xC4 opens a two-byte character whose second byte is missing; the whole decoding fails rather
  // than returning "ab".
  QTest::newRow("cut off") << QByteArray("ab\xC4") << std::optional<QString>();
  QTest::newRow("undefined byte") << QByteArray(
                                         "a\xFF"
                                         "b")
                                  << std::optional<QString>();
}

void FilesTest::gb18030Decoding() {
  QFETCH(QByteArray, bytes);
  QFETCH(std::optional<QString>, text);
  QCOMPARE(ide::decode_gb18030(bytes), text);
}

void FilesTest::gbkFileOpensOnRequest_data() {
  QTest::addColumn<ide::GbkAnswer>("answer");
  QTest::newRow("按 GBK 打开") << ide::GbkAnswer::OpenAsGbk;
  QTest::newRow("取消") << ide::GbkAnswer::Cancel;
}

// Accepted, the text is in the editor as unsaved changes (saving changes
// the bytes); the file is untouched until saved, then UTF-8.
void FilesTest::gbkFileOpensOnRequest() {
  QFETCH(ide::GbkAnswer, answer);
  Fixture f;
  const QByteArray gbk("/being/\r\nprint(\"\xC4\xE3\xBA\xC3\")c=32\r\n");
  const QString file = f.path("gbk.ikv");
  write_file(file, gbk);
  f.doc.replace_text("before");
  f.doc.mark_saved();
  int asked = 0;
  f.files.questions().open_as_gbk = [&] {
    ++asked;
    return answer;
  };
  f.files.load_ikv(file);
  QCOMPARE(asked, 1);
  // Checked before the answers part ways: neither opening as GBK nor cancelling may write to the
  // file.
  QCOMPARE(read_file(file), gbk);
  if (answer == ide::GbkAnswer::Cancel) {
    QCOMPARE(f.doc.text(), QStringLiteral("before"));
    QVERIFY(!f.doc.current_file());
    return;
  }
  QCOMPARE(f.doc.text(), QStringLiteral("/being/\nprint(\"你好\")c=32\n"));
  QCOMPARE(f.doc.current_file(), std::optional<QString>(file));
  QVERIFY(f.doc.modified());
  QVERIFY(f.files.save_file());
  QVERIFY(!f.doc.modified());
  QCOMPARE(read_file(file), QByteArray("/being/\nprint(\"你好\")c=32\n"));
  // The file is UTF-8 by now, so opening it again must not ask, and the count stays at 1.
  f.files.load_ikv(file);
  QCOMPARE(asked, 1);
}

void FilesTest::gbkQuestionBox() {
  for (const QString press : {"按 GBK 打开", "取消"}) {
    QWidget owner;
    QString title, text;
    QStringList buttons;
    Answer<QMessageBox> reply([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      // All captions are collected before any button is clicked, since a click closes the box.
      buttons.clear();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == press) b->click();
    });
    const ide::GbkAnswer got = ide::dialog_questions(&owner).open_as_gbk();
    QCOMPARE(got, press == "取消" ? ide::GbkAnswer::Cancel : ide::GbkAnswer::OpenAsGbk);
    QCOMPARE(title, QStringLiteral("KIV"));
    QCOMPARE(text,
             QStringLiteral(
                 "这个文件不是 UTF-8 编码，可能是 GBK（简体中文 Windows 常用）。按 GBK 打开吗？保存时会存成 UTF-8。"));
    // Button order depends on the platform's style, so the captions are sorted before comparing.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"取消", "按 GBK 打开"}));
  }
}

// A write that runs out of room (here: the process's file-size limit) fails
// before the old file is touched.
void FilesTest::failedSaveLeavesTheOldFileIntact() {
  Fixture f;
  const QString file = f.path("old.ikv");
  write_file(file, "/being/\nold");
  f.files.load_ikv(file);
  // 8 bytes and 1000 lines of 13 make 13008, far beyond the 64-byte limit set below.
  f.doc.replace_text("/being/\n" + QString("print(\"new\")\n").repeated(1000));

  NextBox seen;
  rlimit saved_limit{};
  getrlimit(RLIMIT_FSIZE, &saved_limit);
  rlimit tiny = saved_limit;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  tiny.rlim_cur = 64;
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error the program can report.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  f.files.save_file();
  // The limit applies to the whole process, so it is put back right after the save, before
  // anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &saved_limit);
  std::signal(SIGXFSZ, old_handler);

  QTRY_COMPARE(seen.title, QStringLiteral("无法保存文件"));
  QVERIFY(!seen.text.isEmpty());
  QCOMPARE(read_file(file), QByteArray("/being/\nold"));
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"old.ikv"});
  QCOMPARE(f.doc.current_file(), std::optional<QString>(file));
}

QTEST_MAIN(FilesTest)
#include "files_test.moc"
