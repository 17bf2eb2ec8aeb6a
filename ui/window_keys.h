// Keys every window of ours but the main one answers, so a keyboard user
// without a window manager's title bar is never stuck in one.
#pragma once

class QWidget;

namespace kiv::ui {

// Esc closes `window`, unless the child that has the focus takes the key
// for itself.
void close_on_escape(QWidget* window);

}  // namespace kiv::ui
