// The popup windows of a run, opened as its popup statements run.
#pragma once

#include <vector>

#include <QPointer>

#include "core/model/records.h"

class QWidget;

namespace kiv::stage {

class PopupWindow;

class PopupWindows {
 public:
  explicit PopupWindows(QWidget* owner) : owner_(owner) {}

  // "open" opens a window; "die" closes the latest window of this run still
  // open, if any.
  void show_popup(const PopupRecord& popup);
  void show_popups(const PopupList& popups) {
    for (const PopupRecord& p : popups) show_popup(p);
  }
  // A new run begins: its "die" never closes the windows of earlier runs,
  // which stay open.
  void new_run() { opened_.clear(); }

 private:
  QPointer<QWidget> owner_;
  std::vector<QPointer<PopupWindow>> opened_;
};

}  // namespace kiv::stage
