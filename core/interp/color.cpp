/*
 * Builds the colour sequences once at start-up, then serves each request with a lookup and one
 * string reserved at its final size.
 */
#include "core/interp/color.h"

#include "core/model/colors.h"

namespace kiv {

namespace {
std::map<int, std::string> ansi_codes() {
  std::map<int, std::string> m;
  for (int code = COLOR_MIN; code <= COLOR_MAX; ++code) m[code] = "\x1b[" + std::to_string(code) + "m";
  return m;
}
}  // namespace

// Filled during static initialisation, so another file's static initialiser must not rely on it.
const std::map<int, std::string> Color::MAP = ansi_codes();
const std::string Color::END = "\x1b[0m";

std::string Color::apply(std::string_view text, std::optional<int> code) {
  if (!code) return std::string(text);
  const auto it = MAP.find(*code);
  if (it == MAP.end()) return std::string(text);
  std::string out;
  out.reserve(it->second.size() + text.size() + END.size());
  out.append(it->second).append(text).append(END);
  return out;
}

}  // namespace kiv
