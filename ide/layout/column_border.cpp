/*
 * Turns drags on a thin strip into signals and leaves moving the strip to the layout.
 */
#include "ide/layout/column_border.h"

#include <QMouseEvent>

namespace kiv::ide {

ColumnBorder::ColumnBorder(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::SplitHCursor);
  setAttribute(Qt::WA_NoSystemBackground);
  setFixedWidth(GRIP);
}

void ColumnBorder::mousePressEvent(QMouseEvent* e) { e->accept(); }

void ColumnBorder::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  // Parent coordinates stay meaningful while the strip itself moves under the pointer.
  emit dragged(mapToParent(e->position().toPoint()).x());
}

}  // namespace kiv::ide
