// Runs an update at most once per display frame: at once when the last one
// is a frame ago or more, otherwise when that frame is over. Requests in
// between ask for nothing more: the one update takes in all of them.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kiv::ide {

class FrameThrottle : public QObject {
  Q_OBJECT
 public:
  static constexpr int FRAME_MS = 16;

  FrameThrottle(std::function<void()> update, QObject* parent = nullptr);

  // The update is wanted: now, or at the end of the current frame.
  void request();
  // The update was just done (whoever called it); with `more_to_do` it runs
  // again at the end of this frame.
  void updated(bool more_to_do);
  // Forgets a request still waiting.
  void cancel() { timer_.stop(); }

 private:
  void run();

  std::function<void()> update_;
  QTimer timer_;
  QElapsedTimer last_;
};

}  // namespace kiv::ide
