/*
 * Handles coordinate operands in two steps: coord_node stores a number or a name, and parse_coord
 * later turns either into a whole number, looking names up in the environment.
 */
#include "core/model/coords.h"

#include <algorithm>

#include "core/model/env.h"
#include "core/model/text.h"

namespace kiv {

int64_t clamp(int64_t v, int64_t lo, int64_t hi) { return std::clamp(v, lo, hi); }

Coord coord_node(std::string_view raw) {
  const std::string_view t = text::trim(raw);
  if (auto d = read_number(t)) {
    // Digit runs keep their exact whole value; only fractions go through double.
    if (auto i = text::parse_int(t)) return *i;
    // "12.9" is stored as 12.
    return truncate_to_whole(*d);
  }
  return std::string(t);
}

// Text is tried as a number before it is looked up as a variable. Without an environment, a name
// gives 0.
int64_t parse_coord(const Coord& c, const Env* env) {
  if (const auto* i = std::get_if<int64_t>(&c)) return *i;
  const std::string_view t = text::trim(std::get<std::string>(c));
  if (auto i = text::parse_int(t)) return *i;
  if (auto d = read_number(t)) return truncate_to_whole(*d);
  if (!env) return 0;
  Value v;
  if (!env->get(t, v)) return 0;
  if (v.is_whole()) return v.to_whole();
  if (auto d = numeric_value(v)) return truncate_to_whole(*d);
  return 0;
}

}  // namespace kiv
