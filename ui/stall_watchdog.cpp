/*
 * Two threads share an atomic time stamp: a timer refreshes it, and the watching thread measures
 * its age and reports once that passes the limit. The destructor raises a flag, wakes the watcher
 * and joins it.
 */
#include "ui/stall_watchdog.h"

#include <algorithm>
#include <cstdio>

namespace kiv::ui {

StallWatchdog::StallWatchdog(std::chrono::milliseconds limit, Report report, QObject* parent)
    : QObject(parent), limit_(limit), report_(std::move(report)), last_beat_(Clock::now().time_since_epoch().count()) {
  // Integer division gives 0 for limits under 10 ms, hence the floor: 200 gives 20, 5 gives 1.
  const auto step = std::max(limit_ / 10, std::chrono::milliseconds(1));
  beat_.setInterval(step);
  connect(&beat_, &QTimer::timeout, this,
          [this] { last_beat_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed); });
  beat_.start();
  watcher_ = std::thread([this] { watch(); });
}

StallWatchdog::~StallWatchdog() {
  {
    // Set under the mutex so the change cannot slip between the watcher's check and its sleep,
    // which would lose the wake-up.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  watcher_.join();
}

void StallWatchdog::watch() {
  const auto step = std::max(limit_ / 10, std::chrono::milliseconds(1));
  Clock::rep reported_beat = -1;
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, step, [this] { return stopping_; })) {
    const Clock::rep beat = last_beat_.load(std::memory_order_relaxed);
    const auto stalled = Clock::now() - Clock::time_point(Clock::duration(beat));
    // An unchanged mark means a stall already reported; a new beat arms the next report.
    if (stalled <= limit_ || beat == reported_beat) continue;
    reported_beat = beat;
    report_(std::chrono::duration_cast<std::chrono::milliseconds>(stalled));
  }
}

void watch_stalls_from_environment(QObject* owner) {
  const int limit = qEnvironmentVariableIntValue("KIV_STALL_REPORT_MS");
  if (limit <= 0) return;
  const auto report = [](std::chrono::milliseconds stalled) {
    std::fprintf(stderr, "kiv: interface thread stalled for %lld ms\n", static_cast<long long>(stalled.count()));
    std::fflush(stderr);
  };
  new StallWatchdog(std::chrono::milliseconds(limit), report, owner);
}

}  // namespace kiv::ui
