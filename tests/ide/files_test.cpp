// Opening and saving program files: what the editor shows after opening,
// what lands on disk after saving, and what the user sees when either fails.
#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ide/file_actions.h"
#include "ide/output_panel.h"
#include "ide/program_document.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::Answer;
using kiv::test::output_lines;
using kiv::test::output_texts;
using kiv::test::read_file;
using kiv::test::write_file;

namespace {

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
  Answer<QFileDialog> answer{[this](QFileDialog* d) {
    shown = true;
    d->reject();
  }};
};

// Records the next message box, and closes it.
struct NextBox {
  QString title, text;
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
  void failedSaveLeavesTheOldFileIntact();
};

void FilesTest::openThenSaveRoundTrip_data() {
  QTest::addColumn<QByteArray>("on_disk");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("saved");
  QTest::newRow("LF") << QByteArray("/being/\nprint(\"a\")") << "/being/\nprint(\"a\")"
                      << QByteArray("/being/\nprint(\"a\")");
  QTest::newRow("CR LF") << QByteArray("/being/\r\nprint(\"a\")\r\n") << "/being/\nprint(\"a\")\n"
                         << QByteArray("/being/\nprint(\"a\")\n");
  QTest::newRow("lone CR") << QByteArray("a\rb\r\rc") << "a\nb\n\nc" << QByteArray("a\nb\n\nc");
  QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF/being/\n") << QString(QChar(0xFEFF)) + "/being/\n"
                                        << QByteArray("\xEF\xBB\xBF/being/\n");
  QTest::newRow("no-break space, tab, CJK kept") << QByteArray("a\xC2\xA0" "b\tc 你好")
                                                 << QString("a\u00A0b\tc 你好") << QByteArray("a\xC2\xA0" "b\tc 你好");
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

  NoFileDialog no_dialog;
  f.files.save_file();
  QVERIFY(!no_dialog.shown);
  QCOMPARE(read_file(file), saved);
  f.files.load_ikv(file);
  QCOMPARE(f.doc.text(), text);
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
  f.doc.text_document()->undo();
  QCOMPARE(f.doc.text(), QStringLiteral("before"));
}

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
  f.files.load_ikv(kept);

  QString target = f.path("target.ikv");
  if (what == "folder") QVERIFY(QDir(f.dir.path()).mkdir("target.ikv"));
  if (what == "invalid") write_file(target, "/being/\n\xff\xfe\n");
  NextBox seen;
  f.files.load_ikv(target);
  if (box) {
    QTRY_COMPARE(seen.title, QStringLiteral("无法打开文件"));
    QVERIFY(!seen.text.isEmpty());
    QCOMPARE(output_texts(f.output), QStringList());
  } else {
    QTest::qWait(50);
    QVERIFY(seen.title.isEmpty());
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

// A write that runs out of room (here: the process's file-size limit) fails
// before the old file is touched.
void FilesTest::failedSaveLeavesTheOldFileIntact() {
  Fixture f;
  const QString file = f.path("old.ikv");
  write_file(file, "/being/\nold");
  f.files.load_ikv(file);
  f.doc.replace_text("/being/\n" + QString("print(\"new\")\n").repeated(1000));

  NextBox seen;
  rlimit saved_limit{};
  getrlimit(RLIMIT_FSIZE, &saved_limit);
  rlimit tiny = saved_limit;
  tiny.rlim_cur = 64;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  f.files.save_file();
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
