// Coordinate operands of move statements and the stage clamp.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/node.h"

namespace kiv {

class Env;

int64_t clamp(int64_t v, int64_t lo, int64_t hi);
// The form in which the parser stores a coordinate operand: a number read
// from the text, truncated toward zero, or the trimmed text (a variable name).
Coord coord_node(std::string_view raw);
// Resolves a stored operand against the environment (or none); unknown names
// and values that are not numbers give 0.
int64_t parse_coord(const Coord& c, const Env* env);

}  // namespace kiv
