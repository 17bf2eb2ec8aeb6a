/*
 * Carries values between the core and plug-in code in both directions. Going out, to_py picks a
 * Python form by the alternative the variant holds; coming back, from_py tests the Python type.
 * What the core has no type of its own for travels inside a PyForeign and is unwrapped on the way
 * out, so a plug-in gets back the very object it handed over.
 */
#include "python/convert.h"

#include <pybind11/functional.h>
#include <pybind11/stl.h>

#include "python/proxies.h"

namespace kiv::python {

// The reference is dropped in the body, while gil is held: the member's own destructor runs after
// the lock is released and must find obj empty. With no interpreter left the reference is
// abandoned, as releasing it would need one.
PyForeign::~PyForeign() {
  if (!Py_IsInitialized()) {
    obj.release();
    return;
  }
  py::gil_scoped_acquire gil;
  obj = py::object();
}

std::string PyForeign::display() const {
  py::gil_scoped_acquire gil;
  try {
    return py::str(obj).cast<std::string>();
  } catch (const py::error_already_set&) {
    return "<object>";
  }
}

py::object to_py(const Value& v) {
  return std::visit(
      [](const auto& x) -> py::object {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return py::none();
        else if constexpr (std::is_same_v<T, bool>)
          return py::bool_(x);
        else if constexpr (std::is_same_v<T, int64_t>)
          return py::int_(x);
        else if constexpr (std::is_same_v<T, double>)
          return py::float_(x);
        else if constexpr (std::is_same_v<T, std::string>)
          return py::str(x);
        else if constexpr (std::is_same_v<T, ListPtr>)
          return py::cast(ListProxy{x});
        else if constexpr (std::is_same_v<T, CallablePtr>) {
          CallablePtr fn = x;
          return py::cpp_function([fn](py::args args) {
            std::vector<Value> in;
            for (const auto& a : args) in.push_back(from_py(a));
            Value out;
            {
              // Host callbacks may block (an input dialog): let other threads run plug-ins.
              py::gil_scoped_release release;
              out = fn->fn(in);
            }
            return to_py(out);
          });
        } else {
          if (auto* f = dynamic_cast<PyForeign*>(x.get())) return f->obj;
          return x ? py::object(py::str(x->display())) : py::object(py::none());
        }
      },
      v.v);
}

Value from_py(const py::handle& h) {
  if (h.is_none()) return Value();
  if (py::isinstance<py::bool_>(h)) return Value(h.cast<bool>());
  // The int, float, str and list tests are exact, so an instance of a subclass, such as an enum
  // member derived from int, stays the plug-in's own object and keeps its type.
  if (PyLong_CheckExact(h.ptr())) {
    int overflow = 0;
    const long long i = PyLong_AsLongLongAndOverflow(h.ptr(), &overflow);
    if (!overflow) return Value(static_cast<int64_t>(i));
    // Beyond 64 bits: carried as the plug-in's own int.
    return Value(ForeignPtr(std::make_shared<PyForeign>(py::reinterpret_borrow<py::object>(h))));
  }
  if (PyFloat_CheckExact(h.ptr())) return Value(h.cast<double>());
  if (PyUnicode_CheckExact(h.ptr())) return Value(h.cast<std::string>());
  if (py::isinstance<ListProxy>(h)) return Value(h.cast<ListProxy&>().list);
  // A Python list is copied, nested lists included, so later changes to it do not reach the core;
  // a ListProxy shares its list instead.
  if (PyList_CheckExact(h.ptr())) {
    auto l = std::make_shared<List>();
    for (const auto& e : h) l->push_back(from_py(e));
    return Value(l);
  }
  return Value(ForeignPtr(std::make_shared<PyForeign>(py::reinterpret_borrow<py::object>(h))));
}

std::string describe(const py::error_already_set& e) {
  std::string type = "Exception";
  try {
    type = py::str(e.type().attr("__name__")).cast<std::string>();
  } catch (...) {
  }
  std::string msg;
  try {
    msg = py::str(e.value()).cast<std::string>();
  } catch (...) {
  }
  // ValueError("bad") gives "ValueError: bad"; an exception without text gives its type alone.
  return msg.empty() ? type : type + ": " + msg;
}

}  // namespace kiv::python
