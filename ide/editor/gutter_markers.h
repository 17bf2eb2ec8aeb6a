// The shapes in the gutter's marker column, told apart by form as well as
// colour: a breakpoint is a filled red circle, a problem an orange warning
// triangle, a warning (an expression that will fail when it runs) a hollow
// yellow triangle, a hint (what to change, or advice) a 💡.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace kiv::ide {

inline const QColor BREAKPOINT_COLOR{0xe5, 0x14, 0x00};
inline const QColor PROBLEM_COLOR{0xf0, 0x9a, 0x1a};
inline const QColor HINT_COLOR{0x4f, 0xa3, 0xe0};
// Also the colour of a warning's underline and its tooltip line.
inline const QColor WARNING_COLOR{0xe5, 0xc0, 0x4b};

// Each is centred on `centre` within a square of side `size`.
void draw_breakpoint(QPainter& p, QPointF centre, qreal size);
void draw_problem(QPainter& p, QPointF centre, qreal size);
void draw_warning(QPainter& p, QPointF centre, qreal size);
void draw_hint(QPainter& p, QPointF centre, qreal size);

}  // namespace kiv::ide
