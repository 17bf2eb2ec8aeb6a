// The stage driven by real programs: click handlers, glides, and touch
// handlers during and after a run.
#include <cmath>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include "stage/stage_interaction.h"
#include "stage_support.h"

using namespace kiv;
using kiv::test::StageFixture;

namespace {

const QString HEAD = QStringLiteral("/being/\nimport sm\n");

}  // namespace

class StageInteractionTest : public QObject {
  Q_OBJECT
 private slots:
  void clickRunsHandlerAndRedraws();
  void clickWithoutHandlerOrWhileBusy();
  void failingClickHandler();
  void missingPictureReportedOncePerRunAndClick();
  void glideIsSeenDuringItsWait();
  void touchDistance_data();
  void touchDistance();
  void glideThroughATargetTouchesOnce();
  void touchHandlerKeepsStageFree();
};

// A plain move in the handler: one redraw at the end, at the new place.
void StageInteractionTest::clickRunsHandlerAndRedraws() {
  StageFixture f;
  f.run(HEAD +
        "n = 0\n/bot/b/txt/\"按我\"/c=34/x=0/y=0\n    n = n + 1\n    print(\"点了 \" and n)c=33\n"
        "    /m/b/x=100/y=-50\n");
  const QPoint before = f.stage->bot_widget("b")->geometry().center();
  f.click("b");
  QVERIFY(f.host.running());
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(f.lines().last(), QStringLiteral("点了 1"));
  QCOMPARE(f.last_line().color, std::optional<int>(33));
  QCOMPARE(f.position("b"), std::make_pair(100.0, -50.0));
  QTRY_VERIFY(f.stage->bot_widget("b")->geometry().center().x() > before.x());
  QVERIFY(f.stage->bot_widget("b")->geometry().center().y() > before.y());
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
  QCOMPARE(f.last_line().style, QStringLiteral("info"));

  f.host.set_running(true);
  f.click("b");
  QCOMPARE(f.host.pending_workers(), 0);  // no handler started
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
  QCOMPARE(failures[0][0].value<kiv::Diagnostic>().line, 5);
  const auto& lines = f.out.lines();
  QCOMPARE(lines[lines.size() - 2].text, QStringLiteral("before"));
  QVERIFY(lines.back().text.startsWith("[第 5 行] 找不到这东西："));
  QCOMPARE(lines.back().style, QStringLiteral("error"));
  QVERIFY(f.stage->is_drawn("b"));
}

// Every frame of an animation draws the button; its missing picture is
// reported once for the run and once for the click, not once a frame.
void StageInteractionTest::missingPictureReportedOncePerRunAndClick() {
  StageFixture f;
  const auto notices = [&f] {
    return f.lines().filter(QStringLiteral("[按钮 b] 贴图加载失败，已回退为纯文字: missing-kiv-test.png")).size();
  };
  f.run(HEAD +
        "/bot/b/txt/\"b\"/img=\"missing-kiv-test.png\"/x=0/y=0\n    sm:/m/b/x=0/y=0\n    sm:/m/b/x=50/y=0\n"
        "sm:/m/b/x=100/y=0\n");
  QTRY_VERIFY(!f.host.busy());
  QCOMPARE(notices(), 1);
  f.click("b");
  QTRY_VERIFY(!f.host.busy());
  QCOMPARE(f.position("b"), std::make_pair(50.0, 0.0));
  QCOMPARE(notices(), 2);
}

// The program waits for its glide: the stage shows the object on its way
// while the wait runs, and the line after the wait comes once it arrived.
void StageInteractionTest::glideIsSeenDuringItsWait() {
  StageFixture f;
  f.program.text = HEAD + "/bot/b/txt/\"b\"/x=-200/y=0\nsm:/m/b/x=200/y=0\nwait(1.5)\nprint(\"到了\")\n";
  f.host.run_code();
  QTRY_VERIFY(f.shown("b").first > -150);
  QVERIFY(f.shown("b").first < 150);
  QVERIFY(f.host.running());
  QVERIFY(!f.lines().contains("到了"));
  QTRY_VERIFY_WITH_TIMEOUT(f.lines().contains("到了"), 5000);
  QCOMPARE(f.shown("b"), std::make_pair(200.0, 0.0));
  QCOMPARE(f.position("b"), std::make_pair(200.0, 0.0));
  QTRY_VERIFY(!f.host.running());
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
  QTest::newRow("two movers, one target") << rock.arg(30).arg(0) + "/p/stone/txt/\"s\"/x=0/y=20\n"
                                          << "" << 1;
}

// Objects that stand close from the start touch once, however long the
// stage then stays as it is.
void StageInteractionTest::touchDistance() {
  QFETCH(QString, rocks);
  QFETCH(QString, hide);
  QFETCH(int, hits);
  StageFixture f;
  f.run(HEAD + "/p/ball/txt/\"b\"/x=0/y=0\n" + rocks + "/e/ball/e/#print(\"hit\")\n" + hide);
  QTRY_COMPARE(f.lines().count("hit"), hits);
  QTRY_VERIFY(f.settled());  // no frame to come, no handler still out
  QCOMPARE(f.lines().count("hit"), hits);
}

// A cat gliding once through a fish eats it once, while the program runs.
void StageInteractionTest::glideThroughATargetTouchesOnce() {
  StageFixture f;
  f.run(HEAD +
        "/p/fish/txt/\"鱼\"/x=0/y=0\n/p/cat/txt/\"猫\"/x=-220/y=0\n/e/fish/e/#print(\"吃到鱼了\")\n"
        "sm:/m/cat/x=220/y=0\nwait(1.2)\nprint(\"走完了\")\n");
  QTRY_VERIFY(!f.host.busy());
  const QStringList lines = f.lines();
  QCOMPARE(lines.count(QStringLiteral("吃到鱼了")), 1);
  QVERIFY(lines.indexOf(QStringLiteral("吃到鱼了")) < lines.indexOf(QStringLiteral("走完了")));
}

// Touch workers leave the running flag alone; their glides play like any
// other, their failures are reported.
void StageInteractionTest::touchHandlerKeepsStageFree() {
  StageFixture f;
  f.run(HEAD +
        "/p/ball/txt/\"b\"/x=0/y=0\n/p/rock/txt/\"r\"/x=10/y=0\n/bot/go/txt/\"go\"/x=-200/y=-150\n    n = 1\n"
        "/e/ball/e/#sm:/m/rock/x=200/y=100#wait(0.5)#print(nothing)\n");
  f.click("go");
  QTRY_VERIFY(!f.host.running());
  QTRY_COMPARE(f.shown("rock"), std::make_pair(200.0, 100.0));
  QTRY_VERIFY_WITH_TIMEOUT(f.lines().last().startsWith("[第 7 行] 触碰事件错误: 找不到这东西："), 3000);
  QCOMPARE(f.last_line().style, QStringLiteral("error"));
}

QTEST_MAIN(StageInteractionTest)
#include "stage_interaction_test.moc"
