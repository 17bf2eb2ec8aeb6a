// Generic binding of a C++ sequence or mapping proxy as a Python mutable
// sequence or mapping. A proxy type supplies a Traits class with the few
// primitive operations; everything else (slices, negative indexes, append,
// pop, iteration, get, items, update, ...) is built here once.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace kiv::python {

namespace py = pybind11;

// Traits: size(P&), get(P&, i) -> object, set(P&, i, handle), insert(P&, i, handle), erase(P&, i).
template <class P, class T>
void bind_sequence(py::class_<P>& c) {
  // A negative index counts from the end, and whatever is still outside 0..n-1 raises IndexError:
  // with n = 3, -1 becomes 2, while -4 becomes -1 and is refused. Traits therefore get a position
  // that was valid when it was checked.
  auto norm = [](P& p, py::ssize_t i) -> size_t {
    const auto n = static_cast<py::ssize_t>(T::size(p));
    if (i < 0) i += n;
    if (i < 0 || i >= n) throw py::index_error("list index out of range");
    return static_cast<size_t>(i);
  };
  // Builds a fresh Python list, so slicing, searching and comparing follow Python's own list
  // rules. Changes to that list itself do not reach the proxy's sequence.
  auto snapshot = [](P& p) {
    py::list out;
    for (size_t i = 0; i < T::size(p); ++i) out.append(T::get(p, i));
    return out;
  };
  c.def("__len__", [](P& p) { return T::size(p); });
  c.def("__bool__", [](P& p) { return T::size(p) != 0; });
  c.def("__getitem__", [norm](P& p, py::ssize_t i) { return T::get(p, norm(p, i)); });
  c.def("__getitem__", [snapshot](P& p, py::slice s) { return snapshot(p)[s]; });
  c.def("__setitem__", [norm](P& p, py::ssize_t i, py::handle v) { T::set(p, norm(p, i), v); });
  c.def("__delitem__", [norm](P& p, py::ssize_t i) { T::erase(p, norm(p, i)); });
  // Iterates over a snapshot: a loop body may append to or remove from the sequence without
  // upsetting the loop, but it will not meet elements added meanwhile.
  c.def("__iter__", [snapshot](P& p) { return py::iter(snapshot(p)); });
  c.def("__contains__", [snapshot](P& p, py::handle v) { return snapshot(p).contains(v); });
  // A str also counts as a sequence, so without the explicit test ["a", "b"] would equal "ab".
  // Other non-sequences compare unequal instead of raising.
  c.def("__eq__", [snapshot](P& p, py::handle other) {
    if (!py::isinstance<py::sequence>(other) || py::isinstance<py::str>(other)) return false;
    return snapshot(p).equal(py::list(py::reinterpret_borrow<py::object>(other)));
  });
  c.def("__repr__", [snapshot](P& p) { return py::repr(snapshot(p)); });
  c.def("append", [](P& p, py::handle v) { T::insert(p, T::size(p), v); });
  c.def("extend", [](P& p, py::iterable it) {
    // Materialise first: extending a list with itself must terminate.
    py::list items(it);
    for (auto v : items) T::insert(p, T::size(p), v);
  });
  // Out-of-range positions are clamped as in Python's list, not refused. With n = 3, -1 becomes 2
  // (before the last element), -10 becomes 0 and 10 becomes 3, which appends.
  c.def("insert", [](P& p, py::ssize_t i, py::handle v) {
    const auto n = static_cast<py::ssize_t>(T::size(p));
    if (i < 0) i = std::max<py::ssize_t>(0, i + n);
    T::insert(p, static_cast<size_t>(std::min(i, n)), v);
  });
  c.def(
      "pop",
      [norm](P& p, py::ssize_t i) {
        if (T::size(p) == 0) throw py::index_error("pop from empty list");
        const size_t k = norm(p, i);
        // Fetched before the erase, because afterwards k would name the following element or none.
        py::object v = T::get(p, k);
        T::erase(p, k);
        return v;
      },
      py::arg("index") = -1);
  // Ends only if each T::erase really shrinks what T::size reports.
  c.def("clear", [](P& p) {
    while (T::size(p)) T::erase(p, T::size(p) - 1);
  });
  c.def("index", [snapshot](P& p, py::handle v) { return snapshot(p).attr("index")(v); });
  c.def("count", [snapshot](P& p, py::handle v) { return snapshot(p).attr("count")(v); });
  // An absent value raises ValueError from list.index before anything is erased; of several equal
  // elements only the first goes. The index comes from the snapshot, so it fits the live sequence
  // only while comparing elements does not change it.
  c.def("remove", [snapshot](P& p, py::handle v) {
    const auto i = snapshot(p).attr("index")(v).template cast<size_t>();
    T::erase(p, i);
  });
  c.def("copy", [snapshot](P& p) { return snapshot(p); });
}

// Traits: keys(P&) -> vector<string>, get(P&, key) -> object (null handle: absent),
// set(P&, key, handle), erase(P&, key) -> bool.
template <class P, class T>
void bind_mapping(py::class_<P>& c) {
  // Entries whose get gives a null handle are left out, yet __len__ and __iter__ go by keys alone.
  // T::keys and T::get must agree on what is present.
  auto as_dict = [](P& p) {
    py::dict d;
    for (const auto& k : T::keys(p)) {
      py::object v = T::get(p, k);
      if (v) d[py::str(k)] = v;
    }
    return d;
  };
  c.def("__len__", [](P& p) { return T::keys(p).size(); });
  c.def("__getitem__", [](P& p, const std::string& k) {
    py::object v = T::get(p, k);
    if (!v) throw py::key_error(k);
    return v;
  });
  c.def("__setitem__", [](P& p, const std::string& k, py::handle v) { T::set(p, k, v); });
  c.def("__delitem__", [](P& p, const std::string& k) {
    if (!T::erase(p, k)) throw py::key_error(k);
  });
  // A key that is not a string is simply absent, not a type error. A stored None counts as
  // present, since only a null handle means absent.
  c.def("__contains__", [](P& p, py::handle k) {
    if (!py::isinstance<py::str>(k)) return false;
    return bool(T::get(p, k.cast<std::string>()));
  });
  c.def("__iter__", [](P& p) {
    py::list ks;
    for (const auto& k : T::keys(p)) ks.append(py::str(k));
    return py::iter(ks);
  });
  // These three return views of a temporary dict, so unlike a real dict's views they do not follow
  // later changes.
  c.def("keys", [as_dict](P& p) { return as_dict(p).attr("keys")(); });
  c.def("values", [as_dict](P& p) { return as_dict(p).attr("values")(); });
  c.def("items", [as_dict](P& p) { return as_dict(p).attr("items")(); });
  c.def(
      "get",
      [](P& p, const std::string& k, py::object dflt) {
        py::object v = T::get(p, k);
        return v ? v : dflt;
      },
      py::arg("key"), py::arg("default") = py::none());
  // Ellipsis as the default stands for "none given": pop(k) raises KeyError for an absent key,
  // while pop(k, None) returns None.
  c.def(
      "pop",
      [](P& p, const std::string& k, py::object dflt) {
        py::object v = T::get(p, k);
        if (!v) {
          if (dflt.is(py::module_::import("builtins").attr("Ellipsis"))) throw py::key_error(k);
          return dflt;
        }
        T::erase(p, k);
        return v;
      },
      py::arg("key"), py::arg("default") = py::module_::import("builtins").attr("Ellipsis"));
  c.def(
      "setdefault",
      [](P& p, const std::string& k, py::object dflt) {
        py::object v = T::get(p, k);
        if (v) return v;
        T::set(p, k, dflt);
        // Read back after storing, so the caller gets the value as T presents it, not the object
        // passed in.
        return T::get(p, k);
      },
      py::arg("key"), py::arg("default") = py::none());
  // Entries are written one by one: a key that cannot be cast to a string throws, and those before
  // it stay written.
  c.def("update", [](P& p, py::dict d) {
    for (auto [k, v] : d) T::set(p, k.template cast<std::string>(), v);
  });
  c.def("copy", as_dict);
  // Against another proxy bound here, dict declines the comparison and Python then asks that
  // proxy's __eq__, so two proxies compare by content.
  c.def("__eq__", [as_dict](P& p, py::handle other) { return as_dict(p).equal(other); });
  c.def("__repr__", [as_dict](P& p) { return py::repr(as_dict(p)); });
}

}  // namespace kiv::python
