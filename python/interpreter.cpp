#include "python/interpreter.h"

#include <pybind11/embed.h>

#include <mutex>

namespace py = pybind11;

namespace kiv::python {

void register_abcs();  // proxies.cpp

void ensure_started() {
  static std::once_flag once;
  std::call_once(once, [] {
    // No Python signal handlers: Ctrl+C stays with the host.
    py::initialize_interpreter(false);
    {
      py::module_::import("_kiv");
      register_abcs();
    }
    // The interpreter is never finalised: detached workers may still hold
    // plug-in objects when the process ends.
    PyEval_SaveThread();
  });
}

}  // namespace kiv::python
