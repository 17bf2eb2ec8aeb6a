/*
 * Passes command strings to one process-wide backend, creating the Qt one when a command finds
 * none installed; whatever is thrown becomes an error number.
 */
#include "stage/mci.h"

#include <mutex>

#include "stage/qt_mci_backend.h"

namespace kiv::stage {

namespace {

std::mutex& backend_lock() {
  static std::mutex m;
  return m;
}

std::shared_ptr<MciBackend>& installed() {
  static std::shared_ptr<MciBackend> backend;
  return backend;
}

// Returns a shared copy, so sending happens outside the lock and a backend replaced meanwhile
// lives until its call returns.
std::shared_ptr<MciBackend> current_backend() {
  std::lock_guard<std::mutex> lock(backend_lock());
  if (!installed()) installed() = std::make_shared<QtMciBackend>();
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
