// The changelog window behind the toolbar button "📜 更新日志".
#pragma once

#include <QString>

class QWidget;

namespace kiv::ide {

// The text the window shows: a heading row, a rule and every changelog
// line, each ending with a line break.
QString changelog_text();

// Opens the modal changelog window owned by `owner` and returns it. It has
// no button of its own: the frame's close control closes it, and it deletes
// itself then.
QWidget* show_changelog(QWidget* owner);

}  // namespace kiv::ide
