// Handler workers: detached threads, so closing the window never waits for
// a program that is still running.
#pragma once

#include <functional>

namespace kiv::stage {

// Runs `work` on a new detached thread; false when none could be started.
// Whatever `work` throws ends only that thread.
bool start_detached(std::function<void()> work);

}  // namespace kiv::stage
