// Access to a node's fields by name, for records made by libraries. A value
// that fits a built-in field's type goes into the typed field; anything else
// (a field the core does not know, or a value of another type) is kept in
// Node::extra and comes back unchanged.
#pragma once

#include <string_view>

#include "core/model/node.h"

namespace kiv {

void set_field(Node& node, std::string_view name, const Value& v);

}  // namespace kiv
