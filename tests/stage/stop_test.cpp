// Stopping: whatever a program is doing (a busy loop, a long wait, an open
// input dialog, plug-in code, a click or touch handler, an animation), stop
// ends it at once, says so, and leaves the window ready for the next run.
#include <filesystem>
#include <fstream>

#include <QInputDialog>
#include <QTest>

#include "music_recorder.h"
#include "python/bridge.h"
#include "stage/mci.h"
#include "stage/stage_interaction.h"
#include "stage_support.h"

using namespace kiv;
using kiv::test::StageFixture;

namespace {

namespace fs = std::filesystem;

const QString STOPPED = QStringLiteral("⏹ 已停止");

// A plug-in statement that never returns by itself.
const char* SPIN_PLUGIN = R"(
def parse_line(content, line, sm_imported):
    return ({"type": "SPIN"}, None) if content == "spin" else (None, None)

def execute(node, env, registry, moves, output):
    while True:
        pass
)";

// How the work to stop is set going once the program is in the editor.
enum class Start { Run, RunThenClick };

}  // namespace

Q_DECLARE_METATYPE(Start)

class StopTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void stopsEachKindOfWork_data();
  void stopsEachKindOfWork();
  void stopWithNothingRunningDoesNothing();

 private:
  fs::path old_cwd_, dir_;
};

// Plug-ins are found in the working folder.
void StopTest::initTestCase() {
  python::install();
  old_cwd_ = fs::current_path();
  dir_ = fs::temp_directory_path() / ("kiv-stop-" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(dir_ / "lib");
  std::ofstream(dir_ / "lib" / "spin.py") << SPIN_PLUGIN;
  fs::current_path(dir_);
}

void StopTest::cleanupTestCase() {
  fs::current_path(old_cwd_);
  fs::remove_all(dir_);
}

void StopTest::stopsEachKindOfWork_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<Start>("start");
  // Every program prints "go" once the work to stop is under way, and
  // "after" only if that work ended by itself.
  QTest::newRow("nested busy loops") << "/being/\nprint(\"go\")\nfor(10000):\n    for(10000):\n        n = 1\n"
                                        "print(\"after\")\n"
                                     << Start::Run;
  QTest::newRow("wait") << "/being/\nprint(\"go\")\nwait(3600)\nprint(\"after\")\n" << Start::Run;
  QTest::newRow("input dialog") << "/being/\nprint(\"go\")\nname = input(\"?\")\nprint(\"after\")\n" << Start::Run;
  QTest::newRow("plug-in code") << "/being/\nimport spin\nprint(\"go\")\nspin\nprint(\"after\")\n" << Start::Run;
  QTest::newRow("click handler") << "/being/\n/bot/b/txt/\"b\"/x=0/y=0\n    print(\"go\")\n    wait(3600)\n"
                                    "    print(\"after\")\n"
                                 << Start::RunThenClick;
  QTest::newRow("touch handler") << "/being/\nimport sm\n/p/pad/txt/\"pad\"/x=0/y=0\n/p/g/txt/\"g\"/x=-150/y=0\n"
                                    "/e/pad/e/#print(\"go\")#wait(3600)#print(\"after\")\n"
                                    "sm:/m/g/x=0/y=0\nwait(0.1)\n"
                                 << Start::Run;
  // Glides the program does not wait for queue up and play after it.
  QTest::newRow("glides after the run") << "/being/\nimport sm\n/p/ball/txt/\"o\"/x=-200/y=0\nfor(20):\n"
                                           "    sm:/m/ball/x=200/y=0\n    sm:/m/ball/x=-200/y=0\nprint(\"go\")\n"
                                        << Start::Run;
}

void StopTest::stopsEachKindOfWork() {
  QFETCH(QString, program);
  QFETCH(Start, start);
  auto music = std::make_shared<test::MusicRecorder>();
  const auto previous_music = stage::set_mci_backend(music);
  StageFixture f;
  f.program.text = program;
  f.host.run_code();
  if (start == Start::RunThenClick) {
    QTRY_VERIFY(!f.host.running());
    f.click("b");
  }
  QTRY_VERIFY_WITH_TIMEOUT(f.lines().contains("go"), 10000);
  if (program.contains("input(")) QVERIFY(test::wait_for_window<QInputDialog>());
  QTest::qWait(50);  // well inside the work
  QVERIFY(f.host.busy());
  const QStringList before = f.lines();

  f.host.stop();
  const auto ball = f.shown("ball");

  QVERIFY(!f.host.busy());
  QVERIFY(!f.host.running());
  QCOMPARE(f.lines(), before + QStringList{STOPPED});
  QCOMPARE(f.last_line().style, QStringLiteral("info"));
  QVERIFY(!test::visible_window<QInputDialog>());
  QVERIFY(music->sent().contains("close kiv_mus"));
  // Nothing of the stopped work shows up later: no line, no verdict.
  QTRY_VERIFY(f.settled());
  QCOMPARE(f.lines(), before + QStringList{STOPPED});
  if (QTest::currentDataTag() == QStringLiteral("glides after the run"))
    QCOMPARE(f.shown("ball"), ball);  // frozen where the stop found it

  // A new run starts at once, and the stage still answers clicks.
  f.run("/being/\n/bot/b/txt/\"b\"/x=0/y=0\n    print(\"clicked\")\nprint(\"again\")\n");
  QVERIFY(f.lines().contains("again"));
  QVERIFY(f.lines().contains("✅ 运行成功"));
  f.click("b");
  QTRY_VERIFY(f.lines().contains("clicked"));
  stage::set_mci_backend(previous_music);
}

void StopTest::stopWithNothingRunningDoesNothing() {
  StageFixture f;
  f.run("/being/\nprint(\"done\")\n");
  const QStringList before = f.lines();
  f.host.stop();
  QCOMPARE(f.lines(), before);
}

QTEST_MAIN(StopTest)
#include "stop_test.moc"
