// A click on a widget that has no click of its own (a label in the status
// bar) runs an action.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace kiv::ide {

// The action runs on the release of the left button over `w`, for as long
// as `w` lives; the pointer shows a hand over it.
void on_click(QWidget* w, std::function<void()> action);

}  // namespace kiv::ide
