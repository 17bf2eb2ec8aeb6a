/*
 * Shows each popup in front and remembers it in opening order; "die" takes off the last.
 */
#include "stage/popup_windows.h"

#include "stage/popup_window.h"

namespace kiv::stage {

void PopupWindows::show_popup(const PopupRecord& record) {
  if (record.action == "die") {
    if (opened_.empty()) return;
    // A null entry is still popped, with nothing closed.
    if (PopupWindow* w = opened_.back()) w->close();
    opened_.pop_back();
    return;
  }
  auto* w = new PopupWindow(record.spec ? *record.spec : PopupSpec{}, owner_);
  w->show();
  w->raise();
  w->activateWindow();
  opened_.push_back(w);
}

}  // namespace kiv::stage
