// Waiting for the event loop instead of for a time: what was posted before
// has been handled once a call posted after it runs.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

namespace kiv::test {

// Runs the event loop until a call posted now has run, so every event posted
// before it (and the deletions they asked for) has been handled; false if
// that took over `ms`.
[[nodiscard]] inline bool drain_posted_events(int ms = 5000) {
  bool reached = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&reached] { return reached; }, ms);
}

}  // namespace kiv::test
