// A lesson needs room to be read: while the "📚 课程" tab shows, the first
// column is at least COURSE_WIDTH wide; back on the project tab it returns
// to the width it had.
#pragma once

class QTabWidget;
class QWidget;

namespace kiv::ide {

class ColumnLayout;

inline constexpr int COURSE_WIDTH = 340;

void widen_for_course(QTabWidget* tabs, QWidget* course, ColumnLayout* columns);

}  // namespace kiv::ide
