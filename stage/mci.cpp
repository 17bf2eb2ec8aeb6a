#include "stage/mci.h"

#include <mutex>

#include <QCoreApplication>

#include "stage/mci_command.h"
#include "stage/music_device.h"

namespace kiv::stage {

namespace {

// Checks each command where it is sent and queues it for the music device,
// which carries commands out on the interface thread in the order sent.
class QueuedMciBackend : public MciBackend {
 public:
  // MCI_OK when the command is understood and queued for the device.
  int send(const std::string& command) override {
    std::optional<MciCommand> parsed = parse_mci_command(command);
    if (!parsed) return MCIERR_UNRECOGNIZED_COMMAND;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return MCIERR_HARDWARE;
    const bool queued = QMetaObject::invokeMethod(
        app, [c = std::move(*parsed)] { run_on_music_device(c); }, Qt::QueuedConnection);
    return queued ? MCI_OK : MCIERR_HARDWARE;
  }
};

std::mutex& backend_lock() {
  static std::mutex m;
  return m;
}

std::shared_ptr<MciBackend>& installed() {
  static std::shared_ptr<MciBackend> backend;
  return backend;
}

std::shared_ptr<MciBackend> current_backend() {
  std::lock_guard<std::mutex> lock(backend_lock());
  if (!installed()) installed() = std::make_shared<QueuedMciBackend>();
  return installed();
}

}  // namespace

int mci_send_string(const std::string& command) {
  try {
    return current_backend()->send(command);
  } catch (...) {
    return MCIERR_HARDWARE;
  }
}

std::shared_ptr<MciBackend> set_mci_backend(std::shared_ptr<MciBackend> backend) {
  std::lock_guard<std::mutex> lock(backend_lock());
  std::shared_ptr<MciBackend> previous = std::move(installed());
  installed() = std::move(backend);
  return previous;
}

}  // namespace kiv::stage
