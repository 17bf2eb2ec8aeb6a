// Values across the plug-in boundary. Internal to the bridge; callers hold
// the GIL.
#pragma once

#include <pybind11/pybind11.h>

#include "core/model/value.h"

namespace kiv::python {

namespace py = pybind11;

// A plug-in's object that the core carries unchanged.
struct PyForeign : Foreign {
  explicit PyForeign(py::object o) : obj(std::move(o)) {}
  ~PyForeign() override;
  std::string display() const override;
  py::object obj;
};

py::object to_py(const Value& v);
Value from_py(const py::handle& h);

// Python truth of an object (raises on failure).
inline bool truth(py::handle h) {
  const int r = PyObject_IsTrue(h.ptr());
  if (r < 0) throw py::error_already_set();
  return r != 0;
}

// "TypeName: message" of the Python exception being handled.
std::string describe(const py::error_already_set& e);

}  // namespace kiv::python
