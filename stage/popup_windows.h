// The popup windows of a run, opened when the run has finished.
#pragma once

#include <QPointer>

#include "core/model/records.h"

class QWidget;

namespace kiv::stage {

class PopupWindows {
 public:
  explicit PopupWindows(QWidget* owner) : owner_(owner) {}

  // Replays the run's popup records in order: "open" opens a window, "die"
  // closes the latest window of this call still open. Windows of earlier
  // calls are never closed here.
  void show_popups(const PopupList& popups);

 private:
  QPointer<QWidget> owner_;
};

}  // namespace kiv::stage
