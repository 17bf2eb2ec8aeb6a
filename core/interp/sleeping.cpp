/*
 * A single atomic flag, initially on; relaxed order suffices because it publishes no other data.
 */
#include "core/interp/sleeping.h"

#include <atomic>

namespace kiv {

namespace {
std::atomic<bool> g_sleeping{true};
}

void set_sleeping_enabled(bool enabled) { g_sleeping.store(enabled, std::memory_order_relaxed); }
bool sleeping_enabled() { return g_sleeping.load(std::memory_order_relaxed); }

}  // namespace kiv
