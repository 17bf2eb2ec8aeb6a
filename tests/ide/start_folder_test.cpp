// Where a child finds their files: the folder the project panel shows at
// start-up (the learner's ~/KIV with a copy of the examples, an opened
// file's folder, the folder shown last) and the folder the file dialogs
// start in. Each case has a scratch home folder of its own.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ide/main_window.h"
#include "ide/project/project_panel.h"
#include "ide/project/user_folder.h"
#include "ide/settings/ide_settings.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::read_file;
using kiv::test::write_file;

namespace {

// A home folder of its own for as long as it lives.
struct ScratchHome {
  QTemporaryDir dir;
  QByteArray old = qgetenv("HOME");
  ScratchHome() { qputenv("HOME", dir.path().toUtf8()); }
  ~ScratchHome() { qputenv("HOME", old); }
  QString path(const QString& relative) const { return dir.filePath(relative); }
};

QString settings_remembering(const ScratchHome& home, const QString& folder) {
  const QString path = home.path("kiv-ide.ini");
  ide::IdeSettings settings(path);
  if (!folder.isEmpty()) settings.set_project_folder(folder);
  settings.sync();
  return path;
}

}  // namespace

class StartFolderTest : public QObject {
  Q_OBJECT
 private slots:
  void shownAtStart_data();
  void shownAtStart();
  void examplesAreCopiedOnceAndNeverOverwritten();
  void fileDialogsStartInTheProjectFolder_data();
  void fileDialogsStartInTheProjectFolder();
};

// "remembered" names a folder of the home folder the last window showed
// ("" for none, "APP" for the application's folder); "file" a program
// opened from a file manager.
void StartFolderTest::shownAtStart_data() {
  QTest::addColumn<QString>("remembered");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("shown");
  QTest::newRow("fresh start") << ""
                               << ""
                               << "KIV";
  QTest::newRow("file argument") << ""
                                 << "作业/a.ikv"
                                 << "作业";
  QTest::newRow("file argument beats the folder shown last") << "旧"
                                                             << "作业/a.ikv"
                                                             << "作业";
  QTest::newRow("folder shown last") << "旧"
                                     << ""
                                     << "旧";
  QTest::newRow("folder shown last is gone") << "没有了"
                                             << ""
                                             << "KIV";
  QTest::newRow("never the application's folder") << "APP"
                                                  << ""
                                                  << "KIV";
}

void StartFolderTest::shownAtStart() {
  QFETCH(QString, remembered);
  QFETCH(QString, file);
  QFETCH(QString, shown);
  ScratchHome home;
  QDir().mkpath(home.path("旧"));
  if (!file.isEmpty()) write_file(home.path(file));
  const QString folder = remembered == "APP"    ? ide::application_folder()
                         : remembered.isEmpty() ? QString()
                                                : home.path(remembered);
  ide::MainWindow ed(file.isEmpty() ? QString() : home.path(file), settings_remembering(home, folder));
  QCOMPARE(QDir(ed.project_panel()->project_root()), QDir(home.path(shown)));
  if (shown == "KIV") {
    QVERIFY(QFileInfo(home.path("KIV/示例/hello.ikv")).isFile());
    QVERIFY(QFileInfo(home.path("KIV/示例/guess.ikv")).isFile());
  }
  kiv::test::wait_until_idle(ed);
}

void StartFolderTest::examplesAreCopiedOnceAndNeverOverwritten() {
  ScratchHome home;
  const QString examples = home.path("examples");
  write_file(examples + "/hello.ikv", "/being/\nprint(\"hi\")\n");
  write_file(examples + "/图片/cat.png", "png");
  QCOMPARE(ide::prepare_user_folder(examples), home.path("KIV"));
  QCOMPARE(read_file(home.path("KIV/示例/hello.ikv")), QByteArray("/being/\nprint(\"hi\")\n"));
  QCOMPARE(read_file(home.path("KIV/示例/图片/cat.png")), QByteArray("png"));

  // The child changed one example and removed another.
  write_file(home.path("KIV/示例/hello.ikv"), "/being/\nmine\n");
  QVERIFY(QFile::remove(home.path("KIV/示例/图片/cat.png")));
  ide::prepare_user_folder(examples);
  QCOMPARE(read_file(home.path("KIV/示例/hello.ikv")), QByteArray("/being/\nmine\n"));
  QVERIFY(!QFileInfo::exists(home.path("KIV/示例/图片/cat.png")));
}

void StartFolderTest::fileDialogsStartInTheProjectFolder_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("first save of an unnamed program") << "save";
  QTest::newRow("另存为") << "save as";
  QTest::newRow("打开") << "open";
}

void StartFolderTest::fileDialogsStartInTheProjectFolder() {
  QFETCH(QString, command);
  ScratchHome home;
  ide::MainWindow ed(QString(), settings_remembering(home, {}));
  kiv::test::wait_until_idle(ed);
  kiv::test::ScriptedQuestions q;
  q.install(ed);
  QDir().mkpath(home.path("班级"));
  ed.project_panel()->set_project_root(home.path("班级"));
  if (command == "save")
    ed.files()->save_file();
  else if (command == "save as")
    ed.files()->save_file_as();
  else
    ed.files()->open_file();
  QCOMPARE(q.folders_asked, QStringList{home.path("班级")});
}

QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
