// The button record a declaration (a BUTTON or ITEM node) makes when it
// runs. The run and the stage drawn before it both make records here, so
// the stage shows before the run what the run will make.
#pragma once

#include <string>
#include <variant>

#include "core/model/node.h"
#include "core/model/records.h"

namespace kiv {

// A fresh record: each field of core/model/button_fields.h taken from the
// node's member, an absent or empty one leaving the field's default; the
// handlers are the declaration's own lists, not copies. A colour outside 30
// to 37 makes no record but the message that stops the run.
std::variant<ButtonPtr, std::string> record_from_declaration(const Node& n);

}  // namespace kiv
