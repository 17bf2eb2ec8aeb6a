// The stage column: its heading and the canvas on which a program's buttons
// and items appear.
//
// A drawing shows exactly the button list as it is at that moment: the
// program's 480 x 360 world is shown as large as the canvas allows
// (stage_canvas.h), every visible record becomes a button centred on its
// position and scaled with the world, and nothing else is drawn. When the
// canvas changes size, the last drawing is laid out again for the new size.
//
// A button picture that cannot be shown is reported once per run and once
// per handler run, not at every drawing: a moving stage draws 60 times a
// second and would bury the output under the same notice.
//
// A drawing reuses the widgets of the previous one, matched by name, instead
// of building new ones: the stage then looks the same, an animation frame
// stays cheap, and a button that moves while the mouse is pressed on it
// still gets its click.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QFrame>
#include <QHash>
#include <QSet>
#include <QString>

#include "core/model/env.h"
#include "core/model/records.h"
#include "stage/image_cache.h"
#include "stage/stage_canvas.h"
#include "ui/output_style.h"

namespace kiv::stage {

class BotButton;
struct DrawingPlan;

class StageView : public QFrame {
  Q_OBJECT
 public:
  explicit StageView(QWidget* parent = nullptr);
  ~StageView() override;

  StageCanvas* canvas() const { return canvas_; }

  // The folder relative button pictures are found in: the open program's.
  void set_image_folder(std::function<QString()> folder) { image_folder_ = std::move(folder); }

  // Removes every button from the canvas.
  void clear_stage();
  // Draws the visible records of `buttons`, replacing the previous drawing.
  void render_bots(const ButtonListPtr& buttons, const EnvPtr& env);

  // A run or a handler run begins: failing pictures are reported again.
  void report_pictures_afresh() { reported_pictures_.clear(); }

  // Whether a button of that name is drawn now.
  bool is_drawn(const QString& name) const { return bot_widgets_.contains(name); }
  int drawn_count() const { return static_cast<int>(bot_widgets_.size()); }
  // The widget drawn for that name (the later one of two), or null.
  BotButton* bot_widget(const QString& name) const { return bot_widgets_.value(name); }
  // Every button of the last drawing, in list order.
  const std::vector<BotButton*>& drawn() const { return drawn_; }

 signals:
  // A clickable button was clicked: the record's name and position as drawn.
  void botClicked(const QString& name, double x, double y);
  // A line for the output panel.
  void logRequested(const QString& text, kiv::ui::OutputStyle style);
  // A drawing has finished.
  void rendered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void draw(const DrawingPlan& plan);
  BotButton* take_widget(QHash<QString, std::vector<BotButton*>>& spare, const QString& name);
  QPixmap picture(const QString& name, const QString& image_path);
  QString image_folder() const;

  StageCanvas* canvas_;
  std::function<QString()> image_folder_;
  ImageCache images_;
  QHash<QString, BotButton*> bot_widgets_;  // `_bot_widgets`
  std::vector<BotButton*> drawn_;
  std::unique_ptr<DrawingPlan> last_plan_;  // what the canvas shows; null when cleared
  QSet<QString> reported_pictures_;         // button name and picture path
};

}  // namespace kiv::stage
