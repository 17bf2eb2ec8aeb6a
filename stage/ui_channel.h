// How worker threads hand work to the interface thread.
//
// Workers never touch widgets: they post calls through a channel, and the
// calls run on the interface thread in the order they were posted. The
// channel outlives its receiver: workers hold it by shared pointer, and once
// the receiver closes it (when it is destroyed), posting does nothing. Calls
// already queued for a destroyed receiver are dropped.
//
// A worker that posts very often (a program printing in a tight loop) posts
// batches: a batch call that still waits at the end of the queue takes the
// next item in instead of a new call being queued, so the interface thread
// wakes once per batch, not once per item, and order is kept all the same.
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

  // Hands an item to a batch: `add` puts it into the batch call of `kind`
  // if that call is the last one queued, else into a new batch, queued with
  // `run` as its call. `add` runs under the queue's lock and must be quick;
  // `kind` tells batches apart and must name one Batch type.
  template <class Batch, class Add, class Run>
  bool post_batch(const void* kind, Add&& add, Run&& run);

  struct Call {
    std::function<void()> fn;
    std::shared_ptr<void> batch;  // what a batch call gathers; null for others
    const void* kind = nullptr;
  };
  // The calls waiting for the interface thread, in posting order.
  struct Queue {
    std::mutex m;
    std::deque<Call> calls;
  };

 private:
  bool wake();

  std::mutex m_;
  QObject* pump_;  // a child of the receiver that runs the calls; null once closed
  std::shared_ptr<Queue> queue_;
};

using UiChannelPtr = std::shared_ptr<UiChannel>;

template <class Batch, class Add, class Run>
bool UiChannel::post_batch(const void* kind, Add&& add, Run&& run) {
  std::lock_guard<std::mutex> lock(m_);
  if (!pump_) return false;
  {
    std::lock_guard<std::mutex> queued(queue_->m);
    if (!queue_->calls.empty()) {
      const Call& last = queue_->calls.back();
      if (last.batch && last.kind == kind) {
        add(*static_cast<Batch*>(last.batch.get()));
        return true;
      }
    }
    auto batch = std::make_shared<Batch>();
    add(*batch);
    queue_->calls.push_back({[batch, run = std::forward<Run>(run)] { run(*batch); }, batch, kind});
  }
  return wake();
}

}  // namespace kiv::stage
