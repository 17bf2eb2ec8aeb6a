#include "python/node_fields.h"

#include <pybind11/stl.h>

#include "core/model/fields.h"
#include "python/convert.h"
#include "python/proxies.h"

namespace kiv::python {

namespace {

template <class T>
py::object opt(const std::optional<T>& v) {
  return v ? py::cast(*v) : py::object();
}

py::object coord(const std::optional<Coord>& c) {
  if (!c) return py::object();
  if (const auto* i = std::get_if<int64_t>(&*c)) return py::int_(*i);
  return py::str(std::get<std::string>(*c));
}

py::object concat(const std::optional<Concat>& c) {
  if (!c) return py::object();
  py::list out;
  for (const auto& p : *c) {
    py::dict d;
    d[p.is_ref ? "ref" : "lit"] = p.text;
    out.append(d);
  }
  return out;
}

py::object popup_spec(const std::shared_ptr<PopupSpec>& s) {
  if (!s) return py::object();
  py::dict d;
  d["title"] = s->title;
  py::list lines, buttons;
  for (const auto& l : *s->lines) lines.append(py::dict(py::arg("text") = l.text, py::arg("kind") = l.kind));
  for (const auto& b : *s->buttons) {
    py::dict e(py::arg("text") = b.text);
    if (b.click) e["click"] = *b.click;
    buttons.append(e);
  }
  d["lines"] = lines;
  d["buttons"] = buttons;
  d["height"] = opt(s->height);
  d["width"] = opt(s->width);
  if (!s->height) d["height"] = py::none();
  if (!s->width) d["width"] = py::none();
  d["max"] = s->max;
  if (s->toggle) d["toggle"] = py::dict(py::arg("hide") = s->toggle->hide, py::arg("show") = s->toggle->show);
  else d["toggle"] = py::none();
  if (s->click_default) d["click_default"] = *s->click_default;
  return d;
}

bool is_decl(const Node& n) { return n.kind == Kind::BUTTON || n.kind == Kind::ITEM; }

}  // namespace

py::object node_field(const Node& n, const std::string& f) {
  if (f == "name") return opt(n.name);
  if (f == "value") return n.value ? to_py(*n.value) : py::object();
  if (f == "concat") return concat(n.concat);
  if (f == "text") return opt(n.text);
  if (f == "ref") return opt(n.ref);
  if (f == "str_mode") return opt(n.str_mode);
  if (f == "list_index") return opt(n.list_index);
  if (f == "color") return opt(n.color);
  if (f == "condition") return opt(n.condition);
  if (f == "count") return opt(n.count);
  if (f == "count_ref") return opt(n.count_ref);
  if (f == "target") return opt(n.target);
  if (f == "x") return is_decl(n) ? opt(n.bx) : coord(n.x);
  if (f == "y") return is_decl(n) ? opt(n.by) : coord(n.y);
  if (f == "smooth") return opt(n.smooth);
  if (f == "duration") return opt(n.duration);
  if (f == "action") return opt(n.action);
  if (f == "file") return opt(n.file);
  if (f == "lib_name") return opt(n.lib_name);
  if (f == "seconds") return opt(n.seconds);
  if (f == "consumed") return opt(n.consumed);
  if (f == "params") return opt(n.params);
  if (f == "args") {
    if (!n.args) return py::object();
    py::dict d;
    for (const auto& [k, v] : *n.args) d[py::str(k)] = v;
    return d;
  }
  if (f == "spec") return popup_spec(n.spec);
  if (f == "lo") return opt(n.lo);
  if (f == "hi") return opt(n.hi);
  if (f == "prompt") return opt(n.prompt);
  if (f == "text_kind") return opt(n.text_kind);
  if (f == "image") return opt(n.image);
  if (f == "hidden") return opt(n.hidden);
  if (f == "clickable") return opt(n.clickable);
  if (f == "touch") return n.touch ? py::cast(NodesProxy{n.touch}) : py::object();
  if (f == "axis") return opt(n.axis);
  if (f == "delta") return opt(n.delta);
  if (f == "lib") return opt(n.lib);
  auto it = n.extra.find(f);
  return it == n.extra.end() ? py::object() : to_py(it->second);
}

std::vector<std::string> node_field_names(const Node& n) {
  static const char* kTyped[] = {"name", "value", "concat", "text", "ref", "str_mode", "list_index", "color",
                                 "condition", "count", "count_ref", "target", "x", "y", "smooth", "duration",
                                 "action", "file", "lib_name", "seconds", "consumed", "params", "args", "spec",
                                 "lo", "hi", "prompt", "text_kind", "image", "hidden", "clickable", "touch",
                                 "axis", "delta", "lib"};
  std::vector<std::string> out;
  for (const char* f : kTyped)
    if (node_field(n, f)) out.emplace_back(f);
  for (const auto& [k, v] : n.extra) out.push_back(k);
  return out;
}

void set_node_field(Node& n, const std::string& f, py::handle v) {
  if (f == "touch") {
    n.touch = v.is_none() ? nullptr : v.cast<NodesProxy&>().list;
    return;
  }
  set_field(n, f, from_py(v));
}

}  // namespace kiv::python
