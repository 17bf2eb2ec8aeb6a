/*
 * Converts record fields between C++ and Python, choosing the conversion by overload on the
 * field's C++ type. Writers receive both the raw handle and its converted Value, and each uses
 * whichever suits its type. A button writer that refuses a value returns false before touching the
 * field; the move writers coerce instead, and the whole-number one throws.
 */
#include "python/record_fields.h"

#include "python/convert.h"
#include "python/proxies.h"

namespace kiv::python {

namespace {

// A NodesProxy hands over its own list, so the record and the plug-in then share it. Any other
// iterable gives a new list whose nodes are still shared. An element that is not a NodeProxy makes
// the cast throw, before the caller has assigned its field.
NodeListPtr nodes_from(py::handle v) {
  if (py::isinstance<NodesProxy>(v)) return v.cast<NodesProxy&>().list;
  auto out = new_node_list();
  for (auto e : v) out->push_back(e.cast<NodeProxy&>().node);
  return out;
}

}  // namespace

// ---- Reading ----

py::object field_to_py(const std::string& v) { return py::str(v); }
py::object field_to_py(const Value& v) { return to_py(v); }
py::object field_to_py(int64_t v) { return py::int_(v); }
py::object field_to_py(const std::optional<std::string>& v) {
  return v ? py::object(py::str(*v)) : py::object(py::none());
}
py::object field_to_py(bool v) { return py::bool_(v); }
py::object field_to_py(double v) { return py::float_(v); }
py::object field_to_py(const NodeListPtr& v) { return py::cast(NodesProxy{v}); }

// ---- Button records ----

bool field_from_py(std::string& f, py::handle, const Value& val) {
  if (!val.is_text()) return false;
  f = val.text();
  return true;
}
bool field_from_py(Value& f, py::handle, const Value& val) {
  if (!val.is_number()) return false;
  f = val.is_flag() ? Value(val.to_whole()) : val;
  return true;
}
bool field_from_py(int64_t& f, py::handle, const Value& val) {
  // A number that is not whole is refused here, while the move record's field of the same type
  // cuts it.
  if (!val.is_whole()) return false;
  f = val.to_whole();
  return true;
}
bool field_from_py(std::optional<std::string>& f, py::handle, const Value& val) {
  if (!val.is_text() && !val.is_none()) return false;
  f = val.is_none() ? std::nullopt : std::optional(val.text());
  return true;
}
bool field_from_py(bool& f, py::handle v, const Value&) {
  f = truth(v);
  return true;
}
bool field_from_py(NodeListPtr& f, py::handle v, const Value&) {
  f = nodes_from(v);
  return true;
}

// ---- Move records ----

void move_field_from_py(std::string& f, py::handle v, const Value&, const std::string&) {
  f = py::str(v).cast<std::string>();
}
void move_field_from_py(int64_t& f, py::handle, const Value& val, const std::string& k) {
  // Thrown before the assignment, so the field keeps its old value.
  if (!val.is_number()) throw py::type_error("move record field '" + k + "' must be a number");
  f = val.is_whole() ? val.to_whole() : truncate_to_whole(val.to_double());
}
void move_field_from_py(bool& f, py::handle v, const Value&, const std::string&) { f = truth(v); }
void move_field_from_py(std::optional<double>& f, py::handle, const Value& val, const std::string&) {
  f = val.is_none() ? std::nullopt : std::optional(val.to_double());
}

}  // namespace kiv::python
