// Names close to a misspelt one, by edit distance.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::hints {

// Edits (insert, delete, replace, swap of two neighbours) from a to b,
// counted in code points (a Chinese character is one), letter case ignored.
int edit_distance(std::string_view a, std::string_view b);

// The candidate nearest to `written` when it is close: one edit for a name of
// up to four characters, two for a longer one. Ties go to the first candidate;
// `written` itself is never returned.
std::optional<std::string> nearest_name(std::string_view written, const std::vector<std::string>& candidates);

}  // namespace kiv::hints
