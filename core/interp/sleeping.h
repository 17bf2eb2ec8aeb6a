// Whether waits really pause the running thread.
//
// A fuzzing harness runs thousands of programs a second, and a program full
// of waits would stall it; it switches sleeping off for the whole process.
// Waits are still checked against their limit, they just return at once.
// Nothing else in the system touches the switch.
#pragma once

namespace kiv {

void set_sleeping_enabled(bool enabled);
bool sleeping_enabled();

}  // namespace kiv
