#include "stage/ui_channel.h"

#include <QMetaObject>
#include <QObject>

namespace kiv::stage {

bool UiChannel::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(m_);
  if (!receiver_) return false;
  return QMetaObject::invokeMethod(receiver_, std::move(fn), Qt::QueuedConnection);
}

void UiChannel::close() {
  std::lock_guard<std::mutex> lock(m_);
  receiver_ = nullptr;
}

}  // namespace kiv::stage
