// Where "⚠ N 个问题" leads: from the cursor's line to the next marked line,
// round to the first after the last.
#pragma once

#include <QList>

namespace kiv::ide {

// The first of `marked` (ascending, 1-based) after `current`, else the
// first of all; 0 when nothing is marked.
int next_problem_line(const QList<int>& marked, int current);

}  // namespace kiv::ide
