// Lazy start of the embedded interpreter. Internal to the bridge.
#pragma once

namespace kiv::python {

// Starts the interpreter once (thread-safe); on return the GIL is free.
void ensure_started();

}  // namespace kiv::python
