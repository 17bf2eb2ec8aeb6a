// A queue that carries exactly one value from one thread to another, with a
// bounded wait. A value put after the waiter gave up is kept and ignored.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace kiv::stage {

template <class T>
class OneShot {
 public:
  // Keeps the first value put; later ones are dropped.
  void put(T value) {
    {
      std::lock_guard<std::mutex> lock(m_);
      if (value_) return;
      value_ = std::move(value);
    }
    cv_.notify_all();
  }

  bool ready() {
    std::lock_guard<std::mutex> lock(m_);
    return value_.has_value();
  }

  std::optional<T> wait_for(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait_for(lock, timeout, [this] { return value_.has_value(); });
    return value_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::optional<T> value_;
};

}  // namespace kiv::stage
