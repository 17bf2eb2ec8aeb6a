#include "ui/window_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kiv::ui {

namespace {

// Sees the Esc that no child of the window took for itself (a key a child
// ignores travels on to its parents).
class EscapeCloser : public QObject {
 public:
  explicit EscapeCloser(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    window_->close();
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

void close_on_escape(QWidget* window) { window->installEventFilter(new EscapeCloser(window)); }

}  // namespace kiv::ui
