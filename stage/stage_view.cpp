/*
 * Turns the program's button records into widgets on the canvas. render_bots makes a plan from the
 * list and the environment and keeps it; draw works from that plan alone, so a resize repeats it
 * without reading the records again. Widgets are reused by name from one draw to the next. Clicks
 * and picture failures leave as signals.
 */
#include "stage/stage_view.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "stage/bot_button.h"
#include "stage/drawing_plan.h"
#include "stage/stage_canvas.h"
#include "ui/palette.h"
#include "ui/theme.h"

namespace kiv::stage {

namespace {

constexpr int MIN_CANVAS = 10;
// Far enough outside any screen; keeps absurd positions within int range.
constexpr double PIXEL_LIMIT = 1e6;

int pixel(double v) { return static_cast<int>(std::lround(std::clamp(v, -PIXEL_LIMIT, PIXEL_LIMIT))); }

}  // namespace

StageView::StageView(QWidget* parent) : QFrame(parent) {
  ui::fill_background(this, ui::color::window);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ui::plain_label(QStringLiteral("  🎯 舞台  (Scratch 坐标 x:-240~240, y:-180~180)"), ui::color::dim,
                                    ui::color::bar, ui::ui_font(9), this));
  canvas_ = new StageCanvas(this);
  layout->addWidget(canvas_, 1);
  canvas_->installEventFilter(this);
}

StageView::~StageView() = default;

bool StageView::eventFilter(QObject* watched, QEvent* event) {
  // The canvas already has its new size when this event arrives. After clear_stage there is no
  // plan, so a resize draws nothing.
  if (watched == canvas_ && event->type() == QEvent::Resize && last_plan_) draw(*last_plan_);
  return QFrame::eventFilter(watched, event);
}

// Deletes the widgets at once, unlike draw, so it must not be called while one of them is handling
// an event. The reported pictures are kept, so a failure already logged stays quiet after a clear.
void StageView::clear_stage() {
  last_plan_.reset();
  for (BotButton* b : drawn_) delete b;
  drawn_.clear();
  bot_widgets_.clear();
  images_.clear();
}

void StageView::render_bots(const ButtonListPtr& buttons, const EnvPtr& env) {
  // By reference: the list may only be read under the environment's lock,
  // which plan_drawing takes (a conditional with a temporary would copy it).
  static const ButtonList no_buttons;
  const Env empty_env;
  const ButtonList& list = buttons ? *buttons : no_buttons;
  last_plan_ = std::make_unique<DrawingPlan>(plan_drawing(list, env ? *env : empty_env));
  draw(*last_plan_);
  emit rendered();
}

void StageView::draw(const DrawingPlan& plan) {
  const int w = canvas_->width();
  const int h = canvas_->height();
  QHash<QString, std::vector<BotButton*>> spare;
  // Names may repeat, so each has a queue in drawing order. If A, B, A were drawn and the plan
  // holds A, A, C, both A widgets are reused, C is created and B is left over.
  for (BotButton* b : drawn_) spare[b->name()].push_back(b);
  const std::vector<BotButton*> previous = std::move(drawn_);
  drawn_.clear();
  bot_widgets_.clear();

  // On a smaller canvas every widget becomes a leftover and goes; the kept plan brings the buttons
  // back once the canvas grows.
  if (w >= MIN_CANVAS && h >= MIN_CANVAS) {
    const double scale = canvas_->scale();
    for (const BotDrawing& d : plan.bots) {
      const QString hex = ui::color_code_to_hex(d.color);
      const QColor bg(hex);
      const QColor pressed = plan.highlight ? QColor(ui::brighten(hex)) : bg;
      BotButton* b = take_widget(spare, d.name);
      b->set_scale(scale);
      b->set_look(d.text, bg, pressed, d.image.isEmpty() ? QPixmap() : picture(d.name, d.image), d.clickable);
      b->set_origin(d.name, d.x, d.y);
      const QPointF at = canvas_->to_pixel(d.x, d.y);
      // Centres the button on its point, so whatever can change its size must come first. On a 480
      // x 360 canvas, (100, 50) is pixel (340, 130), and an 80 x 30 button goes to (300, 115).
      b->move(pixel(at.x() - b->width() / 2.0), pixel(at.y() - b->height() / 2.0));
      b->show();
      drawn_.push_back(b);
      bot_widgets_.insert(d.name, b);
    }
  }
  // Deleted once control is back in the event loop: the drawing may run
  // while one of them is handling an event.
  for (const std::vector<BotButton*>& left : std::as_const(spare))
    for (BotButton* b : left) {
      // Deletion comes later, so without this the leftover would stay visible until then.
      b->hide();
      b->deleteLater();
    }
  // Later records lie on top of earlier ones.
  if (drawn_ != previous)
    for (BotButton* b : drawn_) b->raise();
}

BotButton* StageView::take_widget(QHash<QString, std::vector<BotButton*>>& spare, const QString& name) {
  auto it = spare.find(name);
  if (it != spare.end() && !it->empty()) {
    BotButton* b = it->front();
    it->erase(it->begin());
    return b;
  }
  auto* b = new BotButton(canvas_);
  // Connected only on creation, so a reused widget still emits once per click. Name and position
  // are read at the click, since reuse changes them.
  connect(b, &BotButton::clicked, this, [this, b] { emit botClicked(b->name(), b->stage_x(), b->stage_y()); });
  return b;
}

QPixmap StageView::picture(const QString& name, const QString& image_path) {
  const ImageCache::Entry e = images_.get(image_path, image_folder());
  if (e.error.isEmpty()) return e.pixmap;
  // A picture is asked for at every draw; remembering the name and path together logs each failing
  // pair just once.
  const QString key = name + QLatin1Char('\n') + image_path;
  if (!reported_pictures_.contains(key)) {
    reported_pictures_.insert(key);
    emit logRequested(
        QStringLiteral("[按钮 %1] 贴图加载失败，已回退为纯文字: %2\n  原因: %3").arg(name, image_path, e.error),
        ui::OutputStyle::Info);
  }
  return e.pixmap;
}

QString StageView::image_folder() const {
  const QString folder = image_folder_ ? image_folder_() : QString();
  return folder.isEmpty() ? QDir::currentPath() : folder;
}

}  // namespace kiv::stage
