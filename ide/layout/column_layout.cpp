/*
 * Divides the main area's width among three columns: project, editor and stage. share_widths does
 * the arithmetic from a ColumnSizing, which holds what the user chose; setGeometry applies the
 * result and stores area_ and widths_. The drag handlers read those two to turn a pointer position
 * into a new sizing, and set_sizing limits it and lays out again. Resizing the window leaves the
 * chosen sizing alone.
 */
#include "ide/layout/column_layout.h"

#include <algorithm>

#include <cmath>

#include <QWidget>

#include "ide/layout/column_border.h"

namespace kiv::ide {

namespace {

constexpr double MIN_SHARE = 0.05;
constexpr double MAX_SHARE = 0.95;

}  // namespace

ColumnSizing ColumnSizing::from_widths(const ColumnWidths& widths) {
  ColumnSizing sizing;
  sizing.project = widths.project;
  const int shared = widths.editor + widths.stage;
  // Widths of 300 and 100 give a share of 0.75. If both are 0 the share stays unset and
  // share_widths uses its default split.
  if (shared > 0) sizing.editor_share = std::clamp(double(widths.editor) / shared, MIN_SHARE, MAX_SHARE);
  return sizing;
}

ColumnWidths share_widths(int total, bool project_shown, bool editor_shown, bool stage_shown,
                          const ColumnSizing& sizing) {
  ColumnWidths w;
  int left = std::max(total, 0);
  if (project_shown) {
    // The project panel is served first and may take everything in a narrow area.
    w.project = std::min(std::max(sizing.project, 0), left);
    left -= w.project;
  }
  if (editor_shown && stage_shown && sizing.editor_share) {
    w.editor = static_cast<int>(std::lround(left * *sizing.editor_share));
    // The stage gets the remainder instead of its own rounding, so no pixel is lost: 701 at a
    // share of 0.5 gives 351 and 350.
    w.stage = left - w.editor;
  } else if (editor_shown && stage_shown) {
    // Without a chosen share, both get COLUMN_WANT and half of what is left over. When space is
    // short, the editor is filled first and the stage gets the rest.
    int extra = std::max(left - 2 * COLUMN_WANT, 0);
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
  // The borders are children of the parent widget, not layout items, so they take no width and do
  // not shift the column indexes.
  for (ColumnBorder*& b : borders_) b = new ColumnBorder(parent);
  QObject::connect(borders_[0], &ColumnBorder::dragged, this, [this](int x) { drag_project_border(x); });
  QObject::connect(borders_[1], &ColumnBorder::dragged, this, [this](int x) { drag_stage_border(x); });
}

void ColumnLayout::set_sizing(const ColumnSizing& sizing) {
  sizing_ = sizing;
  sizing_.project = std::max(sizing_.project, MIN_COLUMN);
  if (sizing_.editor_share) sizing_.editor_share = std::clamp(*sizing_.editor_share, MIN_SHARE, MAX_SHARE);
  setGeometry(area_);
}

// The project panel leaves at least a narrow column to each of the others.
void ColumnLayout::drag_project_border(int x) {
  ColumnSizing s = sizing_;
  // The inner max keeps the upper limit from falling below the lower one in a narrow area, which
  // std::clamp does not allow.
  s.project = std::clamp(x - area_.x(), MIN_COLUMN, std::max(area_.width() - 2 * MIN_COLUMN, MIN_COLUMN));
  set_sizing(s);
}

void ColumnLayout::drag_stage_border(int x) {
  const int left = area_.x() + widths_.project;
  const int shared = widths_.editor + widths_.stage;
  if (shared <= 0) return;
  ColumnSizing s = sizing_;
  // With the editor starting at 200 and 800 pixels shared, a drag to 600 gives 0.5. A pointer
  // outside the columns gives a share below 0 or above 1, which set_sizing limits.
  s.editor_share = double(x - left) / shared;
  set_sizing(s);
}

// A layout must delete its own items; the widgets in them belong to the parent widget.
ColumnLayout::~ColumnLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void ColumnLayout::addItem(QLayoutItem* item) { items_.append(item); }

// Null past the end is how Qt's own layout code knows when to stop counting.
QLayoutItem* ColumnLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* ColumnLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize ColumnLayout::sizeHint() const { return {PROJECT_WIDTH + 2 * COLUMN_WANT, 400}; }

bool ColumnLayout::shown(int index) const {
  QLayoutItem* item = itemAt(index);
  // The item of a hidden widget counts as empty, so hiding a column frees its width.
  return item && !item->isEmpty();
}

void ColumnLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  area_ = r;
  widths_ = share_widths(r.width(), shown(0), shown(1), shown(2), sizing_);
  const int widths[3] = {widths_.project, widths_.editor, widths_.stage};
  int x = r.x();
  for (int i = 0; i < 3 && i < items_.size(); ++i) {
    if (!shown(i)) continue;
    items_[i]->setGeometry(QRect(x, r.y(), widths[i], r.height()));
    x += widths[i];
  }
  place_borders(r);
}

// Each border is centred on the edge between two shown columns and lies
// above them, so it catches the pointer there.
void ColumnLayout::place_borders(const QRect& r) {
  // A hidden column has width 0, so these sums also hold when the project panel is away.
  const int edges[2] = {r.x() + widths_.project, r.x() + widths_.project + widths_.editor};
  const bool between[2] = {shown(0) && shown(1), shown(1) && shown(2)};
  for (int i = 0; i < 2; ++i) {
    borders_[i]->setVisible(between[i]);
    if (!between[i]) continue;
    borders_[i]->setGeometry(edges[i] - ColumnBorder::GRIP / 2, r.y(), ColumnBorder::GRIP, r.height());
    borders_[i]->raise();
  }
}

}  // namespace kiv::ide
