/*
 * Works out a centred starting geometry from the primary screen's free area, and leaves the window
 * as it is when there is no screen.
 */
#include "ide/layout/first_window.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace kiv::ide {

QSize first_window_size(const QSize& available) {
  const QSize share(static_cast<int>(available.width() * FIRST_WINDOW_SHARE),
                    static_cast<int>(available.height() * FIRST_WINDOW_SHARE));
  // The bound comes last, so the screen wins over the minimum: 1366 x 768 gives 1092 x 614, raised
  // to 1280 x 800, then cut to 1280 x 768.
  return FIRST_WINDOW_LEAST.expandedTo(share).boundedTo(available);
}

void place_first_window(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, first_window_size(free.size()), free));
}

}  // namespace kiv::ide
