// One popup window of a program: title, lines of text, an optional text
// with a "切换" button that flips it, and a row of buttons that show their
// message in an information box. Not modal; closing it destroys it, and no
// button of its own closes it.
#pragma once

#include <QWidget>

class QVBoxLayout;

#include "core/model/records.h"

namespace kiv::stage {

inline constexpr int DEFAULT_POPUP_WIDTH = 240;
inline constexpr int DEFAULT_POPUP_HEIGHT = 300;
// A side larger than this is shown at this size: the window system cannot
// give a window of millions of pixels a surface.
inline constexpr int MAX_POPUP_SIDE = 4096;

class PopupWindow : public QWidget {
  Q_OBJECT
 public:
  // A top-level window owned by `owner` (the main window).
  PopupWindow(const PopupSpec& spec, QWidget* owner);

 private:
  void add_lines(const PopupSpec& spec, QWidget* frame, QVBoxLayout* column);
  void add_toggle(const PopupToggle& toggle, QWidget* frame, QVBoxLayout* column);
  void add_buttons(const PopupSpec& spec, QWidget* frame, QVBoxLayout* column);

  QWidget* owner_;
};

}  // namespace kiv::stage
