/*
 * Shows lines in the panel by appending them at the end of its document, each followed by a line
 * break and a scroll to the bottom. Both log and append_output go through write, which looks the
 * style up in one colour table. The height is worked out from the font and computed again when the
 * font changes.
 */
#include "ide/output_panel.h"

#include <array>
#include <utility>

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "ui/theme.h"

namespace kiv::ide {

namespace {

// c30 is the light grey of c37, not black: the panel is dark.
const std::array<std::pair<const char*, const char*>, 11> STYLES = {{
    {"error", "#f44747"},
    {"success", "#6a9955"},
    {"info", "#888888"},
    {"c30", "#c0c0c0"},
    {"c31", "#f44747"},
    {"c32", "#6a9955"},
    {"c33", "#dcdcaa"},
    {"c34", "#569cd6"},
    {"c35", "#c586c0"},
    {"c36", "#4ec9b0"},
    {"c37", "#c0c0c0"},
}};

}  // namespace

OutputPanel::OutputPanel(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setFont(ui::ui_font(10));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setUndoRedoEnabled(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, ui::color::output_bg);
  p.setColor(QPalette::Text, ui::color::text);
  setPalette(p);
  fix_height();
}

std::optional<QColor> OutputPanel::style_color(const QString& style) {
  for (const auto& [name, hex] : STYLES)
    if (style == QLatin1String(name)) return QColor(QString::fromLatin1(hex));
  return std::nullopt;
}

void OutputPanel::log(const QString& text, ui::OutputStyle style) { write(text, ui::style_name(style)); }

void OutputPanel::write(const QString& text, const QString& style) {
  QTextCharFormat fmt;
  // A name outside the table leaves the format empty, so the text takes the palette's colour and
  // carries no STYLE_PROPERTY.
  if (auto c = style_color(style)) {
    fmt.setForeground(*c);
    fmt.setProperty(STYLE_PROPERTY, style);
  }
  QTextCursor cur(document());
  cur.movePosition(QTextCursor::End);
  cur.insertText(text, fmt);
  cur.insertText(QStringLiteral("\n"), fmt);
  scroll_to_end();
}

void OutputPanel::scroll_to_end() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void OutputPanel::append_output(const QString& text, std::optional<int> color) {
  // Colour 31 gives "c31", while 0 or no colour gives an empty name. A number without a table
  // entry, such as 42, gives "c42" and is written unstyled.
  write(text, color && *color != 0 ? QStringLiteral("c%1").arg(*color) : QString());
  emit printed();
}

QSize OutputPanel::sizeHint() const { return {QPlainTextEdit::sizeHint().width(), minimumHeight()}; }

void OutputPanel::clear_output() { document()->clear(); }

void OutputPanel::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) fix_height();
}

// Ten text lines high whatever the window's height.
void OutputPanel::fix_height() {
  const int margin = static_cast<int>(document()->documentMargin());
  // With a line spacing of 16, a document margin of 4 and no frame this is 10 * 16 + 2 * 4 + 0 =
  // 168 pixels.
  setFixedHeight(LINES * fontMetrics().lineSpacing() + 2 * margin + 2 * frameWidth());
}

}  // namespace kiv::ide
