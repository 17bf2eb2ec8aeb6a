// How worker threads hand work to the interface thread.
//
// Workers never touch widgets: they post calls through a channel, and the
// calls run on the interface thread in the order they were posted. The
// channel outlives its receiver: workers hold it by shared pointer, and once
// the receiver closes it (when it is destroyed), posting does nothing. Calls
// already queued for a destroyed receiver are dropped.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace kiv::stage {

class UiChannel {
 public:
  explicit UiChannel(QObject* receiver);

  // Queues `fn` to run on the receiver's thread; false once closed.
  bool post(std::function<void()> fn);
  void close();

  // The calls waiting for the interface thread, in posting order.
  struct Queue {
    std::mutex m;
    std::deque<std::function<void()>> calls;
  };

 private:
  std::mutex m_;
  QObject* pump_;  // a child of the receiver that runs the calls; null once closed
  std::shared_ptr<Queue> queue_;
};

using UiChannelPtr = std::shared_ptr<UiChannel>;

}  // namespace kiv::stage
