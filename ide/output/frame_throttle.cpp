/*
 * Spaces out calls of one callback with a single-shot timer and a clock restarted at each update.
 */
#include "ide/output/frame_throttle.h"

namespace kiv::ide {

FrameThrottle::FrameThrottle(std::function<void()> update, QObject* parent)
    : QObject(parent), update_(std::move(update)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameThrottle::run);
}

void FrameThrottle::request() {
  if (timer_.isActive()) return;
  // Before any update this counts as a full frame: run at once.
  const qint64 since = last_.isValid() ? last_.elapsed() : FRAME_MS;
  if (since >= FRAME_MS) {
    run();
    return;
  }
  // 5 ms after an update it waits 16 - 5 = 11 ms.
  timer_.start(static_cast<int>(FRAME_MS - since));
}

void FrameThrottle::updated(bool more_to_do) {
  last_.start();
  if (more_to_do && !timer_.isActive()) timer_.start(FRAME_MS);
}

void FrameThrottle::run() {
  last_.start();
  update_();
}

}  // namespace kiv::ide
