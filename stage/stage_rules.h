// The timing of moves and the touch rule of the stage.
#pragma once

#include <optional>

#include "core/model/records.h"

namespace kiv::stage {

inline constexpr int FRAME_INTERVAL_MS = 20;       // 50 frames a second
inline constexpr int DEFAULT_MOVE_STEPS = 15;      // a move without duration
inline constexpr double TOUCH_DISTANCE_SQUARED = 2500;  // centres at most 50 units apart

// Frames of a smooth move: its duration at 50 frames a second, at least 2;
// DEFAULT_MOVE_STEPS without a positive duration.
int move_steps(std::optional<double> duration);

// The touch target that some visible record (the mover) is close to: the
// first mover in list order, its first target in list order. Null when
// none. Hidden targets and the mover itself do not count. The caller holds
// the environment's lock.
ButtonPtr find_touch(const ButtonList& buttons);

}  // namespace kiv::stage
