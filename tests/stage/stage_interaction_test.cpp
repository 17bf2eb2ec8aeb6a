// The stage after a run, driven by real programs: click handlers, smooth
// moves and their frames, and touch handlers.
#include <cmath>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include "stage/stage_interaction.h"
#include "stage/stage_rules.h"
#include "stage_support.h"

using namespace kiv;
using kiv::test::StageFixture;

namespace {

const QString HEAD = QStringLiteral("/being/\nimport sm\n");

// Waits long enough for a handler that would start to have printed.
void settle() { QTest::qWait(300); }

}  // namespace

Q_DECLARE_METATYPE(std::optional<double>)

class StageInteractionTest : public QObject {
  Q_OBJECT
 private slots:
  void moveSteps_data();
  void moveSteps();
  void clickRunsHandlerAndRedraws();
  void clickWithoutHandlerOrWhileBusy();
  void failingClickHandler();
  void missingPictureReportedOncePerRunAndClick();
  void smoothMovesPlayInOrder();
  void moveToWhereItStandsDrawsNoFrame();
  void touchDistance_data();
  void touchDistance();
  void touchHandlerKeepsStageFree();
};

void StageInteractionTest::moveSteps_data() {
  QTest::addColumn<std::optional<double>>("duration");
  QTest::addColumn<int>("steps");
  QTest::newRow("no wait") << std::optional<double>() << 15;
  QTest::newRow("wait(0)") << std::optional<double>(0.0) << 15;
  QTest::newRow("wait(0.01)") << std::optional<double>(0.01) << 2;
  QTest::newRow("wait(0.1)") << std::optional<double>(0.1) << 5;
  QTest::newRow("wait(1)") << std::optional<double>(1.0) << 50;
  QTest::newRow("wait(2)") << std::optional<double>(2.0) << 100;
  QTest::newRow("not a number") << std::optional<double>(NAN) << 15;
  QTest::newRow("absurdly long") << std::optional<double>(1e300) << INT_MAX;
}

void StageInteractionTest::moveSteps() {
  QFETCH(std::optional<double>, duration);
  QFETCH(int, steps);
  QCOMPARE(stage::move_steps(duration), steps);
}

// A plain move in the handler: one redraw at the end, at the new place.
void StageInteractionTest::clickRunsHandlerAndRedraws() {
  StageFixture f;
  f.run(HEAD + "n = 0\n/bot/b/txt/\"按我\"/c=34/x=0/y=0\n    n = n + 1\n    print(\"点了 \" and n)c=33\n"
               "    /m/b/x=100/y=-50\n");
  const QPoint before = f.stage->bot_widget("b")->geometry().center();
  f.click("b");
  QVERIFY(f.host.running());
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(f.lines().last(), QStringLiteral("点了 1"));
  QCOMPARE(test::output_lines(*f.out).last().style, QStringLiteral("c33"));
  QCOMPARE(f.position("b"), std::make_pair(100.0, -50.0));
  const QPoint after = f.stage->bot_widget("b")->geometry().center();
  QVERIFY(after.x() > before.x() && after.y() > before.y());
  // The kept environment carries over to the next click.
  f.click("b");
  QTRY_COMPARE(f.lines().last(), QStringLiteral("点了 2"));
}

void StageInteractionTest::clickWithoutHandlerOrWhileBusy() {
  StageFixture f;
  f.run(HEAD + "/bot/idle/txt/\"x\"/x=0/y=0\n/bot/b/txt/\"b\"/x=50/y=0\n    print(\"ran\")\n");
  const int before = f.lines().size();
  f.click("idle");
  QCOMPARE(f.lines().last(), QStringLiteral("[bot idle] 没有事件块"));
  QCOMPARE(test::output_lines(*f.out).last().style, QStringLiteral("info"));

  f.host.set_running(true);
  f.click("b");
  settle();
  QCOMPARE(f.lines().size(), before + 1);
  f.host.set_running(false);
}

void StageInteractionTest::failingClickHandler() {
  StageFixture f;
  f.run(HEAD + "/bot/b/txt/\"b\"/x=0/y=0\n    print(\"before\")\n    print(missing)\n");
  QSignalSpy failures(&f.host, &stage::RunHost::runtimeFailure);
  f.click("b");
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(failures.size(), 1);
  QCOMPARE(failures[0][0].toInt(), 5);
  const auto lines = test::output_lines(*f.out);
  QCOMPARE(lines[lines.size() - 2].text, QStringLiteral("before"));
  QVERIFY(lines.last().text.startsWith("[第 5 行] Entity missing."));
  QCOMPARE(lines.last().style, QStringLiteral("error"));
  QVERIFY(f.stage->is_drawn("b"));
}

// Every frame of an animation draws the button; its missing picture is
// reported once for the run and once for the click, not once a frame.
void StageInteractionTest::missingPictureReportedOncePerRunAndClick() {
  StageFixture f;
  const auto notices = [&f] {
    return f.lines().filter(QStringLiteral("[按钮 b] 贴图加载失败，已回退为纯文字: missing-kiv-test.png")).size();
  };
  f.run(HEAD + "/bot/b/txt/\"b\"/img=\"missing-kiv-test.png\"/x=0/y=0\n    sm:/m/b/x=0/y=0\n    sm:/m/b/x=50/y=0\n"
               "sm:/m/b/x=100/y=0\n");
  QTRY_VERIFY(!f.host.busy());
  QCOMPARE(notices(), 1);
  f.click("b");
  QTRY_VERIFY(!f.host.busy());
  QCOMPARE(f.position("b"), std::make_pair(50.0, 0.0));
  QCOMPARE(notices(), 2);
}

// After the drawings before and after the run, each frame writes the record
// and draws: 5 frames for wait(0.1), then 15 from where the first move
// ended, then one closing drawing.
void StageInteractionTest::smoothMovesPlayInOrder() {
  StageFixture f;
  std::vector<std::pair<double, double>> frames;
  QObject::connect(f.stage, &stage::StageView::rendered, [&] { frames.push_back(f.position("b")); });
  f.run(HEAD + "/bot/b/txt/\"b\"/x=0/y=0\nsm:/m/b/x=100/y=0\nwait(0.1)\nsm:/m/b/x=100/y=60\n");
  QTRY_COMPARE_WITH_TIMEOUT(frames.size(), size_t{2 + 5 + 15 + 1}, 3000);
  std::vector<std::pair<double, double>> expected{{0, 0}, {0, 0}};
  for (int i = 1; i <= 5; ++i) expected.emplace_back(20.0 * i, 0);
  for (int i = 1; i <= 15; ++i) expected.emplace_back(100, 60.0 * i / 15);
  expected.emplace_back(100, 60);
  for (size_t i = 0; i < expected.size(); ++i) {
    QVERIFY2(std::abs(frames[i].first - expected[i].first) < 1e-9 &&
                 std::abs(frames[i].second - expected[i].second) < 1e-9,
             qPrintable(QString("frame %1: %2,%3").arg(i).arg(frames[i].first).arg(frames[i].second)));
  }
  QTest::qWait(100);
  QCOMPARE(frames.size(), expected.size());
}

// Drawn before and after the run, then once more 20 ms later: no frames.
void StageInteractionTest::moveToWhereItStandsDrawsNoFrame() {
  StageFixture f;
  int drawings = 0;
  QObject::connect(f.stage, &stage::StageView::rendered, [&] { ++drawings; });
  f.run(HEAD + "/bot/b/txt/\"b\"/x=10/y=10\nsm:/m/b/x=10/y=10\n");
  QTRY_COMPARE(drawings, 3);
  QTest::qWait(150);
  QCOMPARE(drawings, 3);
}

void StageInteractionTest::touchDistance_data() {
  QTest::addColumn<QString>("rocks");  // declarations near the ball at (0, 0)
  QTest::addColumn<QString>("hide");
  QTest::addColumn<int>("hits");
  const QString rock = "/p/rock/txt/\"r\"/x=%1/y=%2\n";
  QTest::newRow("30 apart") << rock.arg(30).arg(0) << "" << 1;
  QTest::newRow("exactly 50") << rock.arg(30).arg(40) << "" << 1;
  QTest::newRow("51 apart") << rock.arg(51).arg(0) << "" << 0;
  QTest::newRow("hidden mover") << rock.arg(30).arg(0) << "/h/rock/h/\n" << 0;
  QTest::newRow("hidden target") << rock.arg(30).arg(0) << "/h/ball/h/\n" << 0;
  QTest::newRow("two movers, one check") << rock.arg(30).arg(0) + "/p/stone/txt/\"s\"/x=0/y=20\n" << "" << 1;
}

// A click handler without moves ends with one touch check.
void StageInteractionTest::touchDistance() {
  QFETCH(QString, rocks);
  QFETCH(QString, hide);
  QFETCH(int, hits);
  StageFixture f;
  f.run(HEAD + "/p/ball/txt/\"b\"/x=0/y=0\n" + rocks + "/bot/go/txt/\"go\"/x=-200/y=-150\n    n = 1\n" +
        "/e/ball/e/#print(\"hit\")\n" + hide);
  QCOMPARE(f.lines().count("hit"), 0);  // a run without moves checks nothing
  f.click("go");
  QTRY_VERIFY(!f.host.running());
  QTRY_COMPARE(f.lines().count("hit"), hits);
  settle();
  QCOMPARE(f.lines().count("hit"), hits);
}

// Touch workers leave the running flag alone; their smooth moves are
// dropped, their failures reported.
void StageInteractionTest::touchHandlerKeepsStageFree() {
  StageFixture f;
  f.run(HEAD + "/p/ball/txt/\"b\"/x=0/y=0\n/p/rock/txt/\"r\"/x=10/y=0\n/bot/go/txt/\"go\"/x=-200/y=-150\n    n = 1\n"
               "/e/ball/e/#sm:/m/rock/x=200/y=100#wait(0.5)#print(nothing)\n");
  f.click("go");
  QTRY_VERIFY(!f.host.running());
  QTest::qWait(100);
  QVERIFY(!f.host.running());
  QCOMPARE(f.position("rock"), std::make_pair(10.0, 0.0));
  QTRY_VERIFY_WITH_TIMEOUT(f.lines().last().startsWith("[第 7 行] 触碰事件错误: Entity missing."), 3000);
  QCOMPARE(test::output_lines(*f.out).last().style, QStringLiteral("error"));
}

QTEST_MAIN(StageInteractionTest)
#include "stage_interaction_test.moc"
