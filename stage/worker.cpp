/*
 * Launches a task on its own thread and swallows its exceptions, since an escaping one would
 * terminate the process.
 */
#include "stage/worker.h"

#include <system_error>
#include <thread>

namespace kiv::stage {

bool start_detached(std::function<void()> work) {
  try {
    std::thread([work = std::move(work)] {
      try {
        work();
      } catch (...) {
      }
    }).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace kiv::stage
