/*
 * Maps a style to its name and colour through one table, and builds from it the text formats the
 * highlighter lays over lines.
 */
#include "ide/editor/editor_styles.h"

namespace kiv::ide {

namespace {

struct StyleRow {
  const char* name;
  const char* color;
};

// Same order as EditorStyle.
constexpr std::array<StyleRow, EDITOR_STYLE_COUNT> STYLES = {{
    {"kw_entry", "#4ec9b0"},
    {"kw_bot", "#c586c0"},
    {"kw_item", "#b5cea8"},
    {"kw_def", "#dcdcaa"},
    {"kw_print", "#569cd6"},
    {"kw_wait", "#6a9955"},
    {"kw_import", "#ce9178"},
    {"kw_move", "#9cdcfe"},
    {"kw_hide", "#b5cea8"},
    {"kw_show", "#4ec9b0"},
    {"kw_ctrl", "#c586c0"},
    {"kw_str", "#ce9178"},
    {"kw_err", "#f44747"},
}};

// The enum value is the index, unchecked: a row out of step with EditorStyle would give a style
// another one's name and colour.
const StyleRow& row(EditorStyle s) { return STYLES[static_cast<size_t>(s)]; }

}  // namespace

QString style_name(EditorStyle s) { return QString::fromLatin1(row(s).name); }

QColor style_color(EditorStyle s) { return QColor(QString::fromLatin1(row(s).color)); }

const QTextCharFormat& style_format(EditorStyle s) {
  // Built on the first call and shared afterwards, so the returned reference outlives the call.
  static const std::array<QTextCharFormat, EDITOR_STYLE_COUNT> formats = [] {
    std::array<QTextCharFormat, EDITOR_STYLE_COUNT> f;
    for (int i = 0; i < EDITOR_STYLE_COUNT; ++i) {
      const auto style = static_cast<EditorStyle>(i);
      f[i].setForeground(style_color(style));
      f[i].setProperty(EDITOR_STYLE_PROPERTY, style_name(style));
    }
    return f;
  }();
  return formats[static_cast<size_t>(s)];
}

}  // namespace kiv::ide
