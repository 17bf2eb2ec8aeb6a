#include "ide/output_panel.h"

#include <array>
#include <utility>

#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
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

QString print_style(std::optional<int> color) {
  return color && *color != 0 ? QStringLiteral("c%1").arg(*color) : QString();
}

QTextCharFormat style_format(const QString& style) {
  QTextCharFormat fmt;
  if (auto c = OutputPanel::style_color(style)) {
    fmt.setForeground(*c);
    fmt.setProperty(OutputPanel::STYLE_PROPERTY, style);
  }
  return fmt;
}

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
  frames_ = new FrameThrottle([this] { flush_printed(); }, this);
}

std::optional<QColor> OutputPanel::style_color(const QString& style) {
  for (const auto& [name, hex] : STYLES)
    if (style == QLatin1String(name)) return QColor(QString::fromLatin1(hex));
  return std::nullopt;
}

void OutputPanel::log(const QString& text, ui::OutputStyle style) {
  flush_printed();
  write(text, ui::style_name(style));
  drop_oldest_lines();
  scroll_to_end();
}

void OutputPanel::write(const QString& text, const QString& style) {
  QTextCursor cur(document());
  cur.movePosition(QTextCursor::End);
  const QTextCharFormat fmt = style_format(style);
  cur.insertText(text, fmt);
  cur.insertText(QStringLiteral("\n"), fmt);
}

void OutputPanel::scroll_to_end() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void OutputPanel::append_output(const QString& text, std::optional<int> color) {
  pending_.add({text, color});
  frames_->request();
}

void OutputPanel::append_outputs(const stage::PrintedLines& printed) {
  omitted_ += printed.left_out;
  for (const stage::PrintedLine& l : printed.lines) pending_.add(l);
  frames_->request();
}

// Lines of one style go in as one piece of text: far quicker than a line at
// a time when a frame brings thousands.
void OutputPanel::flush_printed() {
  if (pending_.lines.empty() && pending_.left_out == 0) return;
  omitted_ += pending_.left_out;
  const std::deque<stage::PrintedLine> lines = std::exchange(pending_, {}).lines;
  QTextCursor cur(document());
  cur.beginEditBlock();
  cur.movePosition(QTextCursor::End);
  for (auto it = lines.begin(); it != lines.end();) {
    const QString style = print_style(it->color);
    QString run;
    for (; it != lines.end() && print_style(it->color) == style; ++it) {
      run += it->text;
      run += QLatin1Char('\n');
    }
    cur.insertText(run, style_format(style));
  }
  cur.endEditBlock();
  drop_oldest_lines();
  scroll_to_end();
}

// Keeps the newest OUTPUT_LINE_LIMIT lines below the notice.
void OutputPanel::drop_oldest_lines() {
  const int notice = has_notice_ ? 1 : 0;
  // The document ends with the empty block after the last line break.
  const qsizetype lines = document()->blockCount() - 1 - notice;
  const qsizetype excess = lines - stage::OUTPUT_LINE_LIMIT;
  if (excess > 0) {
    QTextCursor cur(document()->findBlockByNumber(notice));
    cur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(excess));
    cur.removeSelectedText();
    omitted_ += excess;
  }
  show_omitted();
}

void OutputPanel::show_omitted() {
  if (omitted_ == 0) return;
  const QString notice = QStringLiteral("…（前面 %1 行已省略）").arg(omitted_);
  QTextCursor cur(document());
  if (has_notice_) {
    cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    if (cur.selectedText() == notice) return;
    cur.insertText(notice, style_format(ui::style_name(ui::OutputStyle::Info)));
    return;
  }
  cur.insertText(notice + QLatin1Char('\n'), style_format(ui::style_name(ui::OutputStyle::Info)));
  has_notice_ = true;
}

void OutputPanel::clear_output() {
  pending_ = {};
  frames_->cancel();
  omitted_ = 0;
  has_notice_ = false;
  document()->clear();
}

void OutputPanel::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) fix_height();
}

// Ten text lines high whatever the window's height.
void OutputPanel::fix_height() {
  const int margin = static_cast<int>(document()->documentMargin());
  setFixedHeight(LINES * fontMetrics().lineSpacing() + 2 * margin + 2 * frameWidth());
}

}  // namespace kiv::ide
