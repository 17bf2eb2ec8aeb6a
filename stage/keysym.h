// X Window System keysym names for key events ("Return", "Left",
// "BackSpace", "F1", "a", "A", "space", ...).
//
// On X11 and Wayland the event carries the keysym itself, which names the
// key exactly (Shift_L and Shift_R apart). Elsewhere, as on the offscreen
// platform, the name is derived from the toolkit's key code and modifiers.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

class QKeyEvent;

namespace kiv::stage {

// The name of a keysym value, or nothing for one without a known name.
std::optional<QString> keysym_name(uint32_t keysym);

// The keysym name for a toolkit key code with its modifiers, or nothing.
std::optional<QString> qt_key_keysym_name(int key, Qt::KeyboardModifiers modifiers);

// The keysym name of the key of `e`, or "" when it has none.
QString x_keysym_name(const QKeyEvent& e);

}  // namespace kiv::stage
