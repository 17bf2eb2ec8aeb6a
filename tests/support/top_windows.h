// Finding the windows a test has to answer (dialogs, popups), shared by the
// tests of the stage and of the IDE.
#pragma once

#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace kiv::test {

// The visible top-level widget of type W, or null.
template <class W>
W* visible_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<W*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// The visible top-level widget of type W, waiting up to `ms` for it.
template <class W>
W* wait_for_window(int ms = 5000) {
  QDeadlineTimer deadline(ms);
  W* found = visible_window<W>();
  while (!found && !deadline.hasExpired()) {
    QTest::qWait(10);
    found = visible_window<W>();
  }
  return found;
}

// While it lives, answers every window of type W that shows with `answer`,
// for dialogs that block the call that opens them. An answer that did not
// close the window (a file dialog still loading its folder) is repeated.
template <class W>
class Answer {
 public:
  explicit Answer(std::function<void(W*)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
      if (W* w = visible_window<W>()) answer_(w);
    });
    poll_.start(20);
  }

 private:
  std::function<void(W*)> answer_;
  QTimer poll_;
};

}  // namespace kiv::test
