// The live stage on its own: where it shows a gliding object on the
// program's clock, how glides follow one another, what stop leaves, and a
// program that floods it with moves.
#include <chrono>
#include <cmath>

#include <QTest>

#include "stage/drawing_plan.h"
#include "stage/live_stage.h"
#include "stage/stage_view.h"
#include "stage_support.h"

using namespace kiv;
using namespace std::chrono_literals;

namespace {

struct Stage {
  stage::StageView view;
  stage::LiveStage live{&view};
  ButtonPtr ball = std::make_shared<ButtonRecord>();

  Stage() {
    view.resize(480, 390);
    ball->name = "ball";
    std::vector<StageEvent> events{stage_event::Declare{ball, *ball}};
    live.apply(events);
  }
  void apply(StageEvent e) {
    std::vector<StageEvent> events;
    events.push_back(std::move(e));
    live.apply(events);
  }
  // A glide of `seconds` that began `ago` on the program's clock.
  stage_event::Glide glide(int64_t x, std::optional<double> seconds, StageClock::duration ago = 0s) {
    return {ball, x, 0, seconds, StageClock::now() - ago};
  }
  double x() {
    live.paint_now();
    return stage::coordinate(live.objects().front()->x);
  }
};

}  // namespace

class LiveStageTest : public QObject {
  Q_OBJECT
 private slots:
  void glidePosition_data();
  void glidePosition();
  void glidesWithoutWaitQueue();
  void arrivalEndsTheGlide();
  void stopFreezesTheGlide();
  void floodOfMovesEndsExact();
  void predrawnButtonsGiveWayToTheRun();
};

void LiveStageTest::glidePosition_data() {
  QTest::addColumn<int>("percent");
  QTest::newRow("25 %") << 25;
  QTest::newRow("50 %") << 50;
  QTest::newRow("75 %") << 75;
}

// A glide of 100 s, begun `percent` seconds ago, from 0 to 400: the test's
// own time is too short to matter.
void LiveStageTest::glidePosition() {
  QFETCH(int, percent);
  Stage s;
  s.apply(s.glide(400, 100.0, std::chrono::seconds(percent)));
  QVERIFY(s.live.gliding());
  QVERIFY(std::abs(s.x() - 4.0 * percent) < 0.1);
}

// Glides the program does not wait for play one after the other, the
// second from where the first ended.
void LiveStageTest::glidesWithoutWaitQueue() {
  Stage s;
  s.apply(s.glide(100, std::nullopt, 1ms));
  s.apply(s.glide(-100, std::nullopt, 1ms));
  QVERIFY(s.x() > 0 && s.x() < 100);
  QTRY_VERIFY(!s.live.gliding());
  QCOMPARE(s.x(), -100.0);
}

// The program's wait is over: the object is at its target, whatever the
// stage's frames had reached.
void LiveStageTest::arrivalEndsTheGlide() {
  Stage s;
  s.apply(s.glide(400, 100.0, 10s));
  QVERIFY(s.x() < 100);
  s.apply(stage_event::Place{s.ball, 400, 0});
  QVERIFY(!s.live.gliding());
  QCOMPARE(s.x(), 400.0);
}

void LiveStageTest::stopFreezesTheGlide() {
  Stage s;
  s.apply(s.glide(400, 100.0, 50s));
  s.live.stop();
  QVERIFY(!s.live.gliding());
  const double frozen = s.x();
  QVERIFY(std::abs(frozen - 200) < 1);
  QVERIFY(!s.live.frame_due());
  s.live.paint_now();  // a later frame leaves it where it is
  QCOMPARE(s.x(), frozen);
}

// 100,000 moves without a wait: the stage ends exactly where the program
// left its objects, and shows it.
void LiveStageTest::floodOfMovesEndsExact() {
  test::StageFixture f;
  f.run(
      "/being/\n/p/a/txt/\"a\"/x=0/y=0\n/p/b/txt/\"b\"/x=0/y=0\nn = 0\nfor(100):\n    for(1000):\n"
      "        n = n + 1\n        /m/a/x=n/y=0\n        /m/b/x=0/y=n\n    /m/a/x=-7/y=3\n/m/b/x=-240/y=180\n",
      60000);
  QVERIFY(f.lines().contains("✅ 运行成功"));
  QCOMPARE(f.shown("a"), std::make_pair(-7.0, 3.0));
  QCOMPARE(f.shown("b"), std::make_pair(-240.0, 180.0));
  const stage::BotButton* b = f.stage->bot_widget("b");
  QVERIFY(b);
  // Centred on the world's top left corner.
  const QPointF corner = f.stage->canvas()->to_pixel(-240, 180);
  QTRY_VERIFY(std::abs(b->x() + b->width() / 2.0 - corner.x()) <= 1 &&
              std::abs(b->y() + b->height() / 2.0 - corner.y()) <= 1);
}

// The declared buttons show before the run; a declaration takes its
// button's place, and one the run never reached goes when it ends.
void LiveStageTest::predrawnButtonsGiveWayToTheRun() {
  test::StageFixture f;
  f.program.text =
      "/being/\n/bot/a/txt/\"a\"/x=0/y=0\nprint(\"a\")\nwait(0.5)\nif 1 = 2:\n    /bot/ghost/txt/\"g\"/x=50/y=50\n";
  f.host.run_code();
  QVERIFY(f.stage->is_drawn("ghost"));
  // Stage events and printed lines arrive in order: "a" is declared once its
  // line is in, in the place of its drawing.
  QTRY_VERIFY(f.lines().contains("a"));
  QVERIFY(f.host.running());
  QCOMPARE(f.host.live_stage()->objects().size(), size_t{2});
  QVERIFY(f.stage->is_drawn("a") && f.stage->is_drawn("ghost"));
  QTRY_VERIFY(!f.host.running());
  QCOMPARE(f.host.live_stage()->objects().size(), size_t{1});
  QVERIFY(f.stage->is_drawn("a"));
  QVERIFY(!f.stage->is_drawn("ghost"));
}

QTEST_MAIN(LiveStageTest)
#include "live_stage_test.moc"
