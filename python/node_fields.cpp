/*
 * Translates between the fields of a node and Python objects. Reading visits the named field with
 * one converter for each C++ field type; writing tries a list of nodes first and falls back to a
 * plain value. Node lists go out as live proxies, while concatenations, call arguments and popup
 * descriptions are rebuilt as fresh Python containers, so changing those in place leaves the node
 * as it was.
 */
#include "python/node_fields.h"

#include <pybind11/stl.h>

#include "core/model/fields.h"
#include "core/model/records.h"
#include "python/convert.h"
#include "python/proxies.h"

namespace kiv::python {

namespace {

// Merges several lambdas into one visitor: it inherits from them all and exposes their call
// operators, so overload resolution picks the converter by field type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

template <class T>
py::object opt(const std::optional<T>& v) {
  return v ? py::cast(*v) : py::object(py::none());
}

py::object coord(const Coord& c) {
  if (const auto* i = std::get_if<int64_t>(&c)) return py::int_(*i);
  return py::str(std::get<std::string>(c));
}

// Gives one single-key dictionary per part, in order: a literal "a" followed by a reference to x
// becomes [{"lit": "a"}, {"ref": "x"}].
py::object concat(const Concat& c) {
  py::list out;
  for (const auto& p : c) {
    py::dict d;
    d[p.is_ref ? "ref" : "lit"] = p.text;
    out.append(d);
  }
  return out;
}

py::object call_args(const CallArgs& args) {
  py::dict d;
  for (const auto& [k, v] : args) d[py::str(k)] = v;
  return d;
}

// Unset options show up in two ways: height, width and toggle are present as None, while click and
// click_default have no key at all.
py::object popup_spec(const PopupSpec& s) {
  py::dict d;
  d["title"] = s.title;
  py::list lines, buttons;
  for (const auto& l : *s.lines) lines.append(py::dict(py::arg("text") = l.text, py::arg("kind") = l.kind));
  for (const auto& b : *s.buttons) {
    py::dict e(py::arg("text") = b.text);
    if (b.click) e["click"] = *b.click;
    buttons.append(e);
  }
  d["lines"] = lines;
  d["buttons"] = buttons;
  d["height"] = opt(s.height);
  d["width"] = opt(s.width);
  d["max"] = s.max;
  if (s.toggle)
    d["toggle"] = py::dict(py::arg("hide") = s.toggle->hide, py::arg("show") = s.toggle->show);
  else
    d["toggle"] = py::none();
  if (s.click_default) d["click_default"] = *s.click_default;
  return d;
}

// The list of nodes `v` stands for, or null when it is not a list of nodes.
NodeListPtr node_list_of(py::handle v) {
  if (py::isinstance<NodesProxy>(v)) return v.cast<NodesProxy&>().list;
  if (!py::isinstance<py::list>(v) && !py::isinstance<py::tuple>(v)) return nullptr;
  // The list is new but the nodes in it are shared. One element that is not a node rejects the
  // whole sequence, and an empty sequence gives an empty node list, not null.
  auto out = new_node_list();
  for (auto e : v) {
    if (!py::isinstance<NodeProxy>(e)) return nullptr;
    out->push_back(e.cast<NodeProxy&>().node);
  }
  return out;
}

}  // namespace

py::object node_field(const Node& n, const std::string& f) {
  return read_field<py::object>(n, f,
                                Overloaded{
                                    [](const Value& v) { return to_py(v); },
                                    [](const std::string& s) -> py::object { return py::str(s); },
                                    [](bool b) -> py::object { return py::bool_(b); },
                                    [](int64_t i) -> py::object { return py::int_(i); },
                                    [](double d) -> py::object { return py::float_(d); },
                                    [](const Coord& c) { return coord(c); },
                                    [](const std::vector<std::string>& names) -> py::object { return py::cast(names); },
                                    [](const Concat& c) { return concat(c); },
                                    [](const CallArgs& a) { return call_args(a); },
                                    [](const std::shared_ptr<PopupSpec>& s) { return popup_spec(*s); },
                                    [](const NodeListPtr& l) -> py::object { return py::cast(NodesProxy{l}); },
                                });
}

void set_node_field(Node& n, const std::string& f, py::handle v) {
  // If the field does not accept a node list, the value is converted afresh from v, so it does not
  // matter that list has been moved from.
  if (NodeListPtr list = node_list_of(v); list && set_field(n, f, std::move(list))) return;
  set_field(n, f, from_py(v));
}

}  // namespace kiv::python
