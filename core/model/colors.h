// The colour codes of printed lines and stage objects: the eight console
// foreground colours, 30 to 37.
#pragma once

#include <cstdint>

namespace kiv {

inline constexpr int64_t COLOR_MIN = 30;
inline constexpr int64_t COLOR_MAX = 37;
// An object declared without a colour.
inline constexpr int64_t COLOR_DEFAULT = 32;

inline constexpr bool is_color_code(int64_t c) { return c >= COLOR_MIN && c <= COLOR_MAX; }

}  // namespace kiv
