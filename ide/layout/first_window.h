// How large the main window first opens (before it has a size of its own
// to come back to): a good part of the screen, at least 1280 x 800 where
// the screen has room, so the editor, the output and the whole stage with
// its heading are all in view; on a smaller screen all of its free area.
#pragma once

#include <QSize>

class QWidget;

namespace kiv::ide {

inline constexpr QSize FIRST_WINDOW_LEAST{1280, 800};
// The part of the screen's free area a large screen gives the window.
inline constexpr double FIRST_WINDOW_SHARE = 0.8;

QSize first_window_size(const QSize& available);

// Sizes `window` so and centres it in its screen's free area.
void place_first_window(QWidget* window);

}  // namespace kiv::ide
