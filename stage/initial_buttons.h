// The buttons a program declares, drawn before it runs so the stage shows
// them at once.
#pragma once

#include <string_view>

#include "core/model/records.h"

namespace kiv::stage {

// Parses `source` and collects every clickable button declaration, in
// source order and in every block (branches, loops, handler bodies),
// whether or not the run will reach it, as the records the run makes of
// them; a declaration the run stops at (its colour) is left out, and so are
// items. An empty list when the text does not parse; never throws.
ButtonListPtr get_initial_buttons(std::string_view source);

}  // namespace kiv::stage
