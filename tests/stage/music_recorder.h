// A music device that keeps the commands sent to it instead of playing them.
#pragma once

#include <mutex>
#include <string>

#include <QStringList>

#include "stage/mci.h"

namespace kiv::test {

class MusicRecorder : public stage::MciBackend {
 public:
  int send(const std::string& command) override {
    std::lock_guard<std::mutex> lock(m_);
    sent_ << QString::fromStdString(command);
    return stage::MCI_OK;
  }
  QStringList sent() {
    std::lock_guard<std::mutex> lock(m_);
    return sent_;
  }

 private:
  std::mutex m_;
  QStringList sent_;
};

}  // namespace kiv::test
