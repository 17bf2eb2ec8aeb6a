/*
 * Makes a plain widget clickable with an event filter that is also the widget's child, so Qt
 * deletes the filter and its action along with the widget.
 */
#include "ide/click_action.h"

#include <QMouseEvent>
#include <QWidget>

namespace kiv::ide {

namespace {

class ClickAction : public QObject {
 public:
  ClickAction(QWidget* w, std::function<void()> action) : QObject(w), action_(std::move(action)) {
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      action_();
      // True ends the event here, so the widget's own release handler does not see it.
      return true;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void on_click(QWidget* w, std::function<void()> action) {
  new ClickAction(w, std::move(action));
  w->setCursor(Qt::PointingHandCursor);
}

}  // namespace kiv::ide
