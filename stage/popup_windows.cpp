#include "stage/popup_windows.h"

#include <vector>

#include "stage/popup_window.h"

namespace kiv::stage {

void PopupWindows::show_popups(const PopupList& popups) {
  std::vector<QPointer<PopupWindow>> opened;
  for (const PopupRecord& record : popups) {
    if (record.action == "die") {
      if (opened.empty()) continue;
      if (PopupWindow* w = opened.back()) w->close();
      opened.pop_back();
      continue;
    }
    auto* w = new PopupWindow(record.spec ? *record.spec : PopupSpec{}, owner_);
    w->show();
    w->raise();
    w->activateWindow();
    opened.push_back(w);
  }
}

}  // namespace kiv::stage
