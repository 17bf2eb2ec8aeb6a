// Handlers and the program at once: while the program glides an object
// back and forth and counts its rounds, touch workers change variables and
// positions, and after it click handlers add objects to the kept list while
// the last touches still run. Built with -fsanitize=thread this shows any
// access to the shared state that the environment's lock does not cover.
#include <QTest>

#include "stage_support.h"

using namespace kiv;
using kiv::test::StageFixture;

namespace {

// The glider passes the pad eight times, touching it once a pass; each
// touch starts a worker that waits a little beside the program. Clicks on
// "spawn" add items once the program has ended.
const QString PROGRAM = QStringLiteral(
    "/being/\n"
    "import sm\n"

    "hits = 0\n"
    "/p/pad/txt/\"pad\"/x=0/y=0\n"
    "/p/glider/txt/\"g\"/x=-100/y=0\n"
    "/p/dot/txt/\"d\"/x=200/y=150\n"
    "/bot/spawn/txt/\"+\"/x=-200/y=-150\n"
    "    for(20):\n"
    "        /p/extra/txt/\"e\"/x=150/y=-150\n"
    "    print(\"spawned\")\n"
    "/e/pad/e/#hits = hits + 1#/m/dot/x=200/y=140#wait(0.05)#/m/dot/x=200/y=150\n"
    "rounds = 0\n"
    "for(4):\n"
    "    sm:/m/glider/x=100/y=0\n"
    "    wait(0.25)\n"
    "    sm:/m/glider/x=-100/y=0\n"
    "    wait(0.25)\n"
    "    rounds = rounds + 1\n"
    "sm:/m/glider/x=60/y=0\n"
    "wait(0.1)\n");

}  // namespace

class HandlerConcurrencyTest : public QObject {
  Q_OBJECT
 private slots:
  void touchesClicksAndFramesTogether();
};

void HandlerConcurrencyTest::touchesClicksAndFramesTogether() {
  StageFixture f;
  f.run(PROGRAM);
  int clicks = 0;
  for (int i = 0; i < 200 && clicks < 5; ++i) {
    if (!f.host.running() && f.stage->is_drawn("spawn")) {
      f.click("spawn");
      ++clicks;
    }
    QTest::qWait(20);
  }
  QTRY_COMPARE_WITH_TIMEOUT(f.position("glider"), std::make_pair(60.0, 0.0), 5000);
  QTRY_VERIFY(!f.host.running());
  QTRY_COMPARE(f.host.pending_workers(), 0);  // the last touch workers finish
  Value hits;
  QVERIFY(f.host.env()->get("hits", hits));
  // Once a pass; a frame late on a loaded machine may miss a turn.
  QVERIFY2(hits.to_whole() >= 4 && hits.to_whole() <= 9, qPrintable(QString::number(hits.to_whole())));
  QCOMPARE(f.position("dot"), std::make_pair(200.0, 150.0));
  size_t extras = 0;
  {
    auto guard = f.host.env()->guard();
    for (const ButtonPtr& b : *f.host.buttons()) extras += b->name == "extra";
  }
  QCOMPARE(extras, size_t(20 * clicks));
  for (const test::RecordedLine& line : f.out.lines()) QVERIFY2(line.style != "error", qPrintable(line.text));
}

QTEST_MAIN(HandlerConcurrencyTest)
#include "handler_concurrency_test.moc"
