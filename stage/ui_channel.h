// How worker threads hand work to the interface thread.
//
// Workers never touch widgets: they post calls through a channel, and the
// calls run on the interface thread in the order they were posted. The
// channel outlives its receiver: workers hold it by shared pointer, and once
// the receiver closes it (when it is destroyed), posting does nothing. Calls
// already queued for a destroyed receiver are dropped by the event loop.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace kiv::stage {

class UiChannel {
 public:
  explicit UiChannel(QObject* receiver) : receiver_(receiver) {}

  // Queues `fn` to run on the receiver's thread; false once closed.
  bool post(std::function<void()> fn);
  void close();

 private:
  std::mutex m_;
  QObject* receiver_;
};

using UiChannelPtr = std::shared_ptr<UiChannel>;

}  // namespace kiv::stage
