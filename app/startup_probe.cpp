#include "app/startup_probe.h"

#include <chrono>
#include <cstdio>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kiv::app {

namespace {

// Waits for the first expose; the zero timer then fires after the paint that
// the expose caused.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, long long t0_ns) : QObject(window), t0_ns_(t0_ns) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, this, [this] {
        const long long now_ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::fprintf(stderr, "kiv-startup-ms %lld\n", (now_ns - t0_ns_) / 1000000);
        std::fflush(stderr);
      });
    }
    return false;
  }

 private:
  long long t0_ns_;
  bool seen_ = false;
};

}  // namespace

void report_first_paint(QWidget* window) {
  bool ok = false;
  const long long t0_ns = qEnvironmentVariable("KIV_STARTUP_T0").toLongLong(&ok);
  if (!ok) return;
  // The expose arrives at the native window, not at the widget.
  window->winId();
  window->windowHandle()->installEventFilter(new FirstPaint(window, t0_ns));
}

}  // namespace kiv::app
