// The watch on the interface thread that the random-input run relies on:
// a thread kept from its event loop past the limit is reported once per
// stall, while it is still stalled; a thread that gets back in time is not.
#include <atomic>
#include <chrono>
#include <thread>

#include <QTest>

#include "ui/stall_watchdog.h"

using namespace std::chrono_literals;

class StallWatchdogTest : public QObject {
  Q_OBJECT
 private slots:
  void reportsEachStallOnceWhileItLasts();
  void quietWhileTheLoopRuns();
};

void StallWatchdogTest::reportsEachStallOnceWhileItLasts() {
  std::atomic<int> reports = 0;
  std::atomic<int> reported_during_stall = 0;
  std::atomic<bool> stalled = false;
  kiv::ui::StallWatchdog watchdog(100ms, [&](std::chrono::milliseconds length) {
    if (length >= 100ms) ++reports;
    if (stalled) ++reported_during_stall;
  });
  QTest::qWait(50);
  for (int round = 0; round < 2; ++round) {
    stalled = true;
    std::this_thread::sleep_for(600ms);  // the interface thread busy, away from its loop
    stalled = false;
    QTest::qWait(100);
  }
  QCOMPARE(reports.load(), 2);
  QCOMPARE(reported_during_stall.load(), 2);
}

void StallWatchdogTest::quietWhileTheLoopRuns() {
  std::atomic<int> reports = 0;
  kiv::ui::StallWatchdog watchdog(500ms, [&](std::chrono::milliseconds) { ++reports; });
  QTest::qWait(1500);
  QCOMPARE(reports.load(), 0);
}

QTEST_MAIN(StallWatchdogTest)
#include "stall_watchdog_test.moc"
