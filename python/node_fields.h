// A node's fields as Python objects, by name. Internal to the bridge.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "core/model/node.h"

namespace kiv::python {

namespace py = pybind11;

// The field's value, or a null handle when the node does not carry it.
py::object node_field(const Node& n, const std::string& name);
// The names of the fields the node carries (besides type, line, body, else_body).
std::vector<std::string> node_field_names(const Node& n);
void set_node_field(Node& n, const std::string& name, py::handle v);

}  // namespace kiv::python
