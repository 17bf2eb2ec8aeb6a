#include "core/model/fields.h"

#include <cmath>

namespace kiv {

namespace {

bool to_text(const Value& v, std::optional<std::string>& out) {
  if (!v.is_text()) return false;
  out = v.text();
  return true;
}
bool to_flag(const Value& v, std::optional<bool>& out) {
  if (!v.is_flag()) return false;
  out = v.flag();
  return true;
}
bool to_whole(const Value& v, std::optional<int64_t>& out) {
  if (!v.is_whole()) return false;
  out = v.to_whole();
  return true;
}
bool to_decimal(const Value& v, std::optional<double>& out) {
  if (!v.is_number()) return false;
  out = v.to_double();
  return true;
}
bool to_coord(const Value& v, std::optional<Coord>& out) {
  if (v.is_whole()) out = v.to_whole();
  else if (v.is_text()) out = v.text();
  else return false;
  return true;
}
bool to_texts(const Value& v, std::optional<std::vector<std::string>>& out) {
  if (!v.is_list()) return false;
  std::vector<std::string> r;
  for (const auto& e : *v.list()) {
    if (!e.is_text()) return false;
    r.push_back(e.text());
  }
  out = std::move(r);
  return true;
}

bool set_typed(Node& n, std::string_view f, const Value& v) {
  const bool decl = n.kind == Kind::BUTTON || n.kind == Kind::ITEM;
  if (f == "name") return to_text(v, n.name);
  if (f == "value") {
    n.value = v;
    return true;
  }
  if (f == "text") return to_text(v, n.text);
  if (f == "ref") return to_text(v, n.ref);
  if (f == "str_mode") return to_flag(v, n.str_mode);
  if (f == "list_index") return to_whole(v, n.list_index);
  if (f == "color") return to_whole(v, n.color);
  if (f == "condition") return to_text(v, n.condition);
  if (f == "count") return to_whole(v, n.count);
  if (f == "count_ref") return to_text(v, n.count_ref);
  if (f == "target") return to_text(v, n.target);
  if (f == "x") return decl ? to_whole(v, n.bx) : to_coord(v, n.x);
  if (f == "y") return decl ? to_whole(v, n.by) : to_coord(v, n.y);
  if (f == "smooth") return to_flag(v, n.smooth);
  if (f == "duration") return to_decimal(v, n.duration);
  if (f == "action") return to_text(v, n.action);
  if (f == "file") return to_text(v, n.file);
  if (f == "lib_name") return to_text(v, n.lib_name);
  if (f == "seconds") return to_decimal(v, n.seconds);
  if (f == "consumed") return to_flag(v, n.consumed);
  if (f == "params") return to_texts(v, n.params);
  if (f == "lo") return to_text(v, n.lo);
  if (f == "hi") return to_text(v, n.hi);
  if (f == "prompt") return to_text(v, n.prompt);
  if (f == "text_kind") return to_text(v, n.text_kind);
  if (f == "image") return to_text(v, n.image);
  if (f == "hidden") return to_flag(v, n.hidden);
  if (f == "clickable") return to_flag(v, n.clickable);
  if (f == "axis") return to_text(v, n.axis);
  if (f == "delta") return to_whole(v, n.delta);
  if (f == "lib") return to_text(v, n.lib);
  return false;
}

}  // namespace

void set_field(Node& node, std::string_view name, const Value& v) {
  if (!set_typed(node, name, v)) node.extra[std::string(name)] = v;
}

}  // namespace kiv
