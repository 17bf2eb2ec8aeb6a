#include "stage/ui_channel.h"

#include <QMetaObject>
#include <QObject>

namespace kiv::stage {

// The calls themselves travel in our own queue, under our own lock, and the
// event loop only carries a wake-up for each. So the hand-over from worker to
// interface thread goes through a lock the thread checkers can see, not only
// through the toolkit's event queue. One wake-up runs one call: a call that
// opens a modal dialog lets the next ones run inside it, as posted events do.
class UiPump : public QObject {
  Q_OBJECT
 public:
  UiPump(QObject* receiver, std::shared_ptr<UiChannel::Queue> queue) : QObject(receiver), queue_(std::move(queue)) {}

  Q_INVOKABLE void run_next() {
    UiChannel::Call call;
    {
      std::lock_guard<std::mutex> lock(queue_->m);
      if (queue_->calls.empty()) return;
      call = std::move(queue_->calls.front());
      queue_->calls.pop_front();
    }
    call.fn();
  }

 private:
  std::shared_ptr<UiChannel::Queue> queue_;
};

UiChannel::UiChannel(QObject* receiver) : queue_(std::make_shared<Queue>()) { pump_ = new UiPump(receiver, queue_); }

bool UiChannel::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(m_);
  if (!pump_) return false;
  {
    std::lock_guard<std::mutex> queued(queue_->m);
    queue_->calls.push_back({std::move(fn), nullptr, nullptr});
  }
  return wake();
}

bool UiChannel::wake() { return QMetaObject::invokeMethod(pump_, "run_next", Qt::QueuedConnection); }

void UiChannel::close() {
  std::deque<Call> dropped;  // freed after the locks are let go
  std::lock_guard<std::mutex> lock(m_);
  pump_ = nullptr;
  std::lock_guard<std::mutex> queued(queue_->m);
  dropped.swap(queue_->calls);
}

}  // namespace kiv::stage

#include "ui_channel.moc"
