// The changelog window behind the toolbar button "📜 更新日志".
#pragma once

#include <QString>

class QWidget;

namespace kiv::ide {

// The text the window shows: a heading row, a rule and every changelog
// line, each ending with a line break.
QString changelog_text();

// Opens the changelog window, modal to `owner`, and returns it. Its "关闭"
// button, Esc and the frame's close control close it, and it deletes itself
// then.
QWidget* show_changelog(QWidget* owner);

}  // namespace kiv::ide
