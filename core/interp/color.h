// Console rendering of the colour codes 30 to 37, for a host that writes to a
// terminal. Output entries themselves always carry the bare code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

struct Color {
  // Each code 30 to 37 to ESC "[" code "m".
  static const std::map<int, std::string> MAP;
  static const std::string END;
  // The text wrapped in the code's sequence and END; unchanged for a code
  // outside MAP or none.
  static std::string apply(std::string_view text, std::optional<int> code);
};

}  // namespace kiv
