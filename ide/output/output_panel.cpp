#include "ide/output/output_panel.h"

#include <array>
#include <utility>

#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "core/model/colors.h"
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

// What one frame may spend writing, and the lines it writes whatever that
// takes, so a busy machine still makes progress. Lines go in by chunks.
constexpr int FRAME_BUDGET_MS = 8;
constexpr qsizetype MIN_LINES_PER_FRAME = 500;
constexpr qsizetype CHUNK_LINES = 250;

// Made once: a flood of printed lines shares them. A code without a
// colour of its own is shown unstyled.
const QString& print_style(std::optional<int> color) {
  constexpr size_t COUNT = COLOR_MAX - COLOR_MIN + 1;
  static const std::array<QString, COUNT> styles = [] {
    std::array<QString, COUNT> names;
    for (size_t i = 0; i < COUNT; ++i) names[i] = QStringLiteral("c%1").arg(COLOR_MIN + static_cast<int64_t>(i));
    return names;
  }();
  static const QString none;
  if (color && is_color_code(*color)) return styles[static_cast<size_t>(*color - COLOR_MIN)];
  return none;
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
  frames_ = new FrameThrottle([this] { flush_printed(Budget::Frame); }, this);
}

std::optional<QColor> OutputPanel::style_color(const QString& style) {
  for (const auto& [name, hex] : STYLES)
    if (style == QLatin1String(name)) return QColor(QString::fromLatin1(hex));
  return std::nullopt;
}

void OutputPanel::log(const QString& text, ui::OutputStyle style) {
  pending_.add({text, ui::style_name(style)});
  flush_printed(Budget::Frame);
}

void OutputPanel::append_output(const QString& text, std::optional<int> color) {
  pending_.add({text, print_style(color)});
  frames_->request();
  emit printed();
}

void OutputPanel::append_outputs(const stage::PrintedLines& batch) {
  pending_.leave_out(batch.left_out);
  for (const stage::PrintedLine& l : batch.lines) pending_.add({l.text, print_style(l.color)});
  frames_->request();
  if (!batch.lines.empty()) emit printed();
}

void OutputPanel::flush_printed(Budget budget) {
  if (pending_.empty()) return;
  QElapsedTimer spent;
  spent.start();
  if (const qsizetype gone = pending_.take_left_out(); gone > 0) restart_after_gap(gone);
  qsizetype written = 0;
  for (;;) {
    const bool frame_over = written >= MIN_LINES_PER_FRAME && spent.elapsed() >= FRAME_BUDGET_MS;
    if (budget == Budget::Frame && frame_over) break;
    const std::vector<StyledLine> chunk = pending_.take(CHUNK_LINES);
    if (chunk.empty()) break;
    write_lines(chunk);
    written += static_cast<qsizetype>(chunk.size());
    drop_oldest_lines();
  }
  show_omitted();
  scroll_to_end();
  frames_->updated(!pending_.empty());
}

// Lines of one style go in as one piece of text: far quicker than a line at
// a time.
void OutputPanel::write_lines(const std::vector<StyledLine>& lines) {
  QTextCursor cur(document());
  cur.beginEditBlock();
  cur.movePosition(QTextCursor::End);
  for (auto it = lines.begin(); it != lines.end();) {
    const QString& style = it->style;
    QString run;
    for (; it != lines.end() && it->style == style; ++it) {
      run += it->text;
      run += QLatin1Char('\n');
    }
    cur.insertText(run, style_format(style));
  }
  cur.endEditBlock();
}

// Lines gave way before reaching the panel: what it shows no longer joins
// up with what comes next, and would give way to it anyway. Clearing at
// once is far cheaper than dropping line by line.
void OutputPanel::restart_after_gap(qsizetype gone) {
  omitted_ += gone + shown_lines();
  document()->clear();
  has_notice_ = false;
}

qsizetype OutputPanel::shown_lines() const {
  // The document ends with the empty block after the last line break.
  return document()->blockCount() - 1 - (has_notice_ ? 1 : 0);
}

// Keeps the newest OUTPUT_LINE_LIMIT lines below the notice.
void OutputPanel::drop_oldest_lines() {
  const qsizetype excess = shown_lines() - stage::OUTPUT_LINE_LIMIT;
  if (excess <= 0) return;
  QTextCursor cur(document()->findBlockByNumber(has_notice_ ? 1 : 0));
  cur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(excess));
  cur.removeSelectedText();
  omitted_ += excess;
}

void OutputPanel::show_omitted() {
  if (omitted_ == 0) return;
  const QString notice = QStringLiteral("…（前面 %1 行已省略）").arg(omitted_);
  const QTextCharFormat fmt = style_format(ui::style_name(ui::OutputStyle::Info));
  QTextCursor cur(document());
  if (!has_notice_) {
    cur.insertText(notice + QLatin1Char('\n'), fmt);
    has_notice_ = true;
    return;
  }
  cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  if (cur.selectedText() != notice) cur.insertText(notice, fmt);
}

void OutputPanel::scroll_to_end() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void OutputPanel::clear_output() {
  pending_.clear();
  frames_->cancel();
  omitted_ = 0;
  has_notice_ = false;
  document()->clear();
}

QSize OutputPanel::sizeHint() const { return {QPlainTextEdit::sizeHint().width(), minimumHeight()}; }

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
