// The thirteen colour styles of the code editor. Each sets only the text
// colour; where two styles cover the same character the one declared later
// wins, so the enum order is also the order of precedence.
#pragma once

#include <array>

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextFormat>

namespace kiv::ide {

enum class EditorStyle {
  kw_entry,
  kw_bot,
  kw_item,
  kw_def,
  kw_print,
  kw_wait,
  kw_import,
  kw_move,
  kw_hide,
  kw_show,
  kw_ctrl,
  kw_str,
  kw_err,
};

inline constexpr int EDITOR_STYLE_COUNT = 13;

// The style's name is kept on the format under this property, so what a
// character was painted as can be read back from the editor.
inline constexpr int EDITOR_STYLE_PROPERTY = QTextFormat::UserProperty + 2;

QString style_name(EditorStyle s);
QColor style_color(EditorStyle s);
// The text colour of the style, tagged with its name.
const QTextCharFormat& style_format(EditorStyle s);

}  // namespace kiv::ide
