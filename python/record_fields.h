// Record fields across the plug-in boundary, by the field's type: how the
// proxies of button and move records read and write each field of their
// lists (core/model/button_fields.h, core/model/move_fields.h). Internal
// to the bridge; callers hold the GIL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/node.h"
#include "core/model/value.h"
#include "python/convert.h"

namespace kiv::python {

// A field's value as plug-ins see it.
py::object field_to_py(const std::string& v);
py::object field_to_py(const Value& v);
py::object field_to_py(int64_t v);
py::object field_to_py(const std::optional<std::string>& v);  // None when absent
py::object field_to_py(bool v);
py::object field_to_py(double v);
py::object field_to_py(const NodeListPtr& v);  // a NodeList sharing the list

// Stores what a plug-in gave (`v`, and `val` its value) in a button record's
// field; false, changing nothing, when the field's type cannot hold it.
// Coordinates take numbers, a flag as a whole number; flags take any value's
// truth; statement lists a NodeList or a list of nodes.
bool field_from_py(std::string& f, py::handle v, const Value& val);
bool field_from_py(Value& f, py::handle v, const Value& val);
bool field_from_py(int64_t& f, py::handle v, const Value& val);
bool field_from_py(std::optional<std::string>& f, py::handle v, const Value& val);
bool field_from_py(bool& f, py::handle v, const Value& val);
bool field_from_py(NodeListPtr& f, py::handle v, const Value& val);

// Stores what a plug-in gave in the move record's field `key`: a name takes
// any value as its text, a coordinate any number, cut to a whole one (a
// TypeError otherwise), a flag any value's truth; a duration of None
// removes it.
void move_field_from_py(std::string& f, py::handle v, const Value& val, const std::string& key);
void move_field_from_py(int64_t& f, py::handle v, const Value& val, const std::string& key);
void move_field_from_py(bool& f, py::handle v, const Value& val, const std::string& key);
void move_field_from_py(std::optional<double>& f, py::handle v, const Value& val, const std::string& key);

}  // namespace kiv::python
