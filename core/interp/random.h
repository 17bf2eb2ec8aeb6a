// Whole numbers drawn by chance, for `bm/LO/HI` wherever it stands.
#pragma once

#include <cstdint>

namespace kiv {

// A uniformly drawn whole number between the bounds, both included (in
// either order).
int64_t random_whole(int64_t lo, int64_t hi);

}  // namespace kiv
