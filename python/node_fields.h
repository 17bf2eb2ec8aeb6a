// A node's fields as Python objects, by name, after the field table of
// core/model/fields.h. Internal to the bridge.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "core/model/node.h"

namespace kiv::python {

namespace py = pybind11;

// The field's value, or a null handle when the node does not carry it.
py::object node_field(const Node& n, const std::string& name);
// A node list (a NodeList, or a Python list or tuple of nodes) goes into a
// field of node lists as the statement's own list; anything else is written
// as a value.
void set_node_field(Node& n, const std::string& name, py::handle v);

}  // namespace kiv::python
