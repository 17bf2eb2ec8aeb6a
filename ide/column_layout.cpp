/*
 * Splits a width among up to three columns and places them side by side. On each resize the layout
 * finds out which items are shown, gets their widths from share_widths and sets them from left to
 * right, skipping hidden ones. It owns its items until they are taken out.
 */
#include "ide/column_layout.h"

#include <algorithm>

#include <QWidget>

namespace kiv::ide {

ColumnWidths share_widths(int total, bool project_shown, bool editor_shown, bool stage_shown) {
  ColumnWidths w;
  int left = std::max(total, 0);
  if (project_shown) {
    w.project = std::min(PROJECT_WIDTH, left);
    left -= w.project;
  }
  if (editor_shown && stage_shown) {
    int extra = std::max(left - 2 * COLUMN_WANT, 0);
    // A total of 1300 with the project panel leaves 1100: 200 extra, so 550 each. A total of 900
    // leaves 700: the editor takes 450 and the stage 250. The stage gets the remainder, so an odd
    // pixel is not lost.
    w.editor = std::min(COLUMN_WANT, left) + extra / 2;
    w.stage = left - w.editor;
  } else if (editor_shown) {
    w.editor = left;
  } else if (stage_shown) {
    w.stage = left;
  }
  return w;
}

ColumnLayout::ColumnLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

ColumnLayout::~ColumnLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void ColumnLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* ColumnLayout::itemAt(int index) const {
  // Qt walks a layout by raising the index until it gets null, so an index past the end must be
  // answered, not asserted.
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* ColumnLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize ColumnLayout::sizeHint() const { return {PROJECT_WIDTH + 2 * COLUMN_WANT, 400}; }

bool ColumnLayout::shown(int index) const {
  QLayoutItem* item = itemAt(index);
  // A widget's item counts as empty while the widget is explicitly hidden.
  return item && !item->isEmpty();
}

void ColumnLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  ColumnWidths w = share_widths(r.width(), shown(0), shown(1), shown(2));
  const int widths[3] = {w.project, w.editor, w.stage};
  int x = r.x();
  for (int i = 0; i < 3 && i < items_.size(); ++i) {
    if (!shown(i)) continue;
    items_[i]->setGeometry(QRect(x, r.y(), widths[i], r.height()));
    x += widths[i];
  }
}

}  // namespace kiv::ide
