// The stage column: its heading and the canvas on which a program's buttons
// and items appear.
//
// The canvas maps the program's 480 x 360 coordinate system onto its own
// size. Buttons are drawn from a button list and the environment of the
// last run; which of them are drawn is known by name.
#pragma once

#include <QFrame>
#include <QHash>
#include <QString>

#include "core/model/env.h"
#include "core/model/records.h"

namespace kiv::stage {

class StageView : public QFrame {
  Q_OBJECT
 public:
  explicit StageView(QWidget* parent = nullptr);

  QWidget* canvas() const { return canvas_; }

  // Removes every item and button from the canvas.
  void clear_stage();
  // Draws the visible records of `buttons`, replacing the previous drawing.
  void render_bots(const ButtonListPtr& buttons, const EnvPtr& env);
  // Whether a button of that name is drawn now.
  bool is_drawn(const QString& name) const { return bot_widgets_.contains(name); }
  int drawn_count() const { return static_cast<int>(bot_widgets_.size()); }

  // Opens the popup windows a run asked for.
  void show_popups(const PopupList& popups);
  // Plays smooth moves one after another.
  void run_smooth_moves(const MoveList& moves);

 private:
  QWidget* canvas_;
  QHash<QString, QWidget*> bot_widgets_;
};

}  // namespace kiv::stage
