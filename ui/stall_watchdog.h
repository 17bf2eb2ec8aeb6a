// A watch on the interface thread for tests that drive the whole program
// (the random-input run): it reports each time the thread has not got back
// to its event loop for longer than a limit. A timer on the interface
// thread leaves a mark every tenth of the limit; a thread of its own looks
// at the mark and reports once per stall, while the stall still lasts, so
// that a thread that never comes back is reported too.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <QObject>
#include <QTimer>

namespace kiv::ui {

class StallWatchdog : public QObject {
 public:
  using Report = std::function<void(std::chrono::milliseconds stalled)>;

  // `report` runs on the watching thread, never on the interface thread.
  StallWatchdog(std::chrono::milliseconds limit, Report report, QObject* parent = nullptr);
  ~StallWatchdog() override;

 private:
  using Clock = std::chrono::steady_clock;
  void watch();

  const std::chrono::milliseconds limit_;
  const Report report_;
  QTimer beat_;
  std::atomic<Clock::rep> last_beat_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread watcher_;
};

// Starts a watchdog that writes every stall to standard error when the
// environment variable KIV_STALL_REPORT_MS holds a limit in milliseconds;
// otherwise nothing.
void watch_stalls_from_environment(QObject* owner);

}  // namespace kiv::ui
