/*
 * Swaps the first column's width whenever the tab changes, keeping the replaced width in a value
 * the connected lambda shares.
 */
#include "ide/lessons/course_width.h"

#include <memory>
#include <utility>

#include <QTabWidget>

#include "ide/layout/column_layout.h"

namespace kiv::ide {

void widen_for_course(QTabWidget* tabs, QWidget* course, ColumnLayout* columns) {
  auto before = std::make_shared<int>(0);  // the project tab's width, while the course is widened
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [=](int) {
    ColumnSizing sizing = columns->sizing();
    if (tabs->currentWidget() == course) {
      if (sizing.project >= COURSE_WIDTH) return;
      *before = sizing.project;
      sizing.project = COURSE_WIDTH;
    } else {
      // 0 means nothing was borrowed, for example because the column was already dragged to 400.
      if (*before == 0) return;
      sizing.project = std::exchange(*before, 0);
    }
    columns->set_sizing(sizing);
  });
}

}  // namespace kiv::ide
