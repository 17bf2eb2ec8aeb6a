/*
 * Gathers marks, warnings, hints and breakpoints for one document and answers queries about them
 * by line. Check results sit in maps keyed by line number and are swapped whole, while run
 * failures and breakpoints hold cursors, so their line is worked out from the cursor's block. Each
 * edit of the document first drops outdated run failures, then updates the breakpoints. State is
 * stored before its signal goes out, so a listener that queries back sees the new values.
 */
#include "ide/editor/line_marks.h"

#include <algorithm>
#include <set>

#include <QTextBlock>
#include <QTextDocument>

#include "core/expr/problems.h"
#include "core/hints/hints.h"
#include "core/model/diagnostic_format.h"
#include "core/model/messages.h"

namespace kiv::ide {

LineMarks::LineMarks(QTextDocument* doc, QObject* parent) : QObject(parent), doc_(doc) {
  // Qt has already moved the cursors when it emits contentsChange, so both slots see positions
  // after the edit.
  connect(doc_, &QTextDocument::contentsChange, this, &LineMarks::drop_edited);
  connect(doc_, &QTextDocument::contentsChange, this, &LineMarks::follow_breakpoints);
}

void LineMarks::set_check_diagnostics(const std::vector<Diagnostic>& diagnostics, const std::vector<Hint>& hints) {
  std::map<int, QList<LineMark>> found;
  for (const Diagnostic& d : diagnostics) {
    const std::optional<int> body = separate_body_line(d);
    const QString note = body ? QString::fromStdString(msg::body_statement_at(*body)) : QString();
    const LineMark mark{MarkSource::Check, QString::fromStdString(d.message), note};
    found[d.line].append(mark);
    if (body) found[*body].append(mark);
  }
  std::map<int, QString> hinted;
  // emplace keeps the first hint given for a line; later ones for the same line are ignored.
  for (const Hint& h : hints) hinted.emplace(h.line, QString::fromStdString(h.text));
  if (found == check_ && hinted == check_hints_) return;
  check_ = std::move(found);
  check_count_ = static_cast<int>(diagnostics.size());
  check_hints_ = std::move(hinted);
  emit changed();
}

void LineMarks::set_check_warnings(const std::vector<ExpressionWarning>& warnings) {
  std::map<int, QList<LineWarning>> found;
  // Nothing sorts here: warnings_on() returns a line's warnings in the order they arrive, so its
  // column order rests on the caller's.
  for (const ExpressionWarning& w : warnings)
    found[w.line].append({w.begin, w.end, QString::fromStdString(expr::problem_text(w.problem))});
  if (found == warnings_) return;
  warnings_ = std::move(found);
  warning_count_ = static_cast<int>(warnings.size());
  emit changed();
}

QList<LineWarning> LineMarks::warnings_on(int line) const {
  const auto it = warnings_.find(line);
  return it == warnings_.end() ? QList<LineWarning>{} : it->second;
}

QList<int> LineMarks::warning_lines() const {
  QList<int> out;
  for (const auto& [line, warnings] : warnings_) out.append(line);
  return out;
}

int LineMarks::warning_count() const { return warning_count_; }

void LineMarks::set_hints(std::map<int, QString> hints) {
  if (hints == hints_) return;
  hints_ = std::move(hints);
  emit changed();
}

QString LineMarks::hint_on(int line) const {
  if (auto it = check_hints_.find(line); it != check_hints_.end()) return it->second;
  if (auto it = hints_.find(line); it != hints_.end()) return it->second;
  // A failure without a hint is passed over, so another one on the same line can still supply its
  // own.
  for (const RunMark& m : run_)
    if (line_of(m) == line && !m.hint.isEmpty()) return m.hint;
  return {};
}

void LineMarks::add_run_failure(const Diagnostic& failure) {
  const int line = failure.line;
  const QTextBlock block = doc_->findBlockByNumber(line - 1);
  if (line < 1 || !block.isValid()) return;
  QTextCursor at(doc_);
  at.setPosition(block.position());
  QString hint;
  // The search gets the current text and this one failure; hints for other lines are skipped, and
  // if several match, the last one stays.
  for (const Hint& h : find_hints(doc_->toPlainText().toStdString(), {failure}))
    if (h.line == line) hint = QString::fromStdString(h.text);
  // The line's text is stored as the reference that drop_edited() compares against after each
  // change.
  run_.push_back({at, block.text(), QString::fromStdString(failure.message), hint});
  emit changed();
}

void LineMarks::clear_run_failures() {
  if (run_.empty()) return;
  run_.clear();
  emit changed();
}

int LineMarks::line_of(const RunMark& m) const { return m.at.blockNumber() + 1; }

// A mark whose line no longer reads as it did goes: its line was edited,
// joined to another or removed (its anchor then lands on another line).
void LineMarks::drop_edited() {
  // Comparing text instead of the reported range keeps the mark through recolouring, which also
  // emits contentsChange but alters no characters.
  const auto edited = [](const RunMark& m) { return m.at.block().text() != m.text; };
  const auto gone = std::remove_if(run_.begin(), run_.end(), edited);
  if (gone == run_.end()) return;
  run_.erase(gone, run_.end());
  emit changed();
}

QList<LineMark> LineMarks::marks_on(int line) const {
  QList<LineMark> out;
  if (auto it = check_.find(line); it != check_.end()) out.append(it->second);
  for (const RunMark& m : run_)
    if (line_of(m) == line) out.append({MarkSource::Run, m.message});
  if (auto it = warnings_.find(line); it != warnings_.end())
    for (const LineWarning& w : it->second) out.append({MarkSource::Warning, w.message});
  return out;
}

QStringList LineMarks::messages_on(int line) const {
  QStringList out;
  for (const LineMark& m : marks_on(line)) out.append(m.message);
  return out;
}

QList<int> LineMarks::lines() const {
  // The set merges a line that has both a check mark and a run failure into one entry, and its
  // order makes the result ascending.
  std::set<int> all;
  for (const auto& [line, marks] : check_) all.insert(line);
  for (const RunMark& m : run_) all.insert(line_of(m));
  return QList<int>(all.begin(), all.end());
}

int LineMarks::count() const { return check_count_ + static_cast<int>(run_.size()); }

}  // namespace kiv::ide

namespace kiv::ide {

namespace {

// Puts `b` at the start of its line and notes where that line is now.
template <typename Breakpoint>
void settle(Breakpoint& b) {
  const QTextBlock block = b.at.block();
  // Text typed at the very start of the line pushes the cursor along with it, so the anchor has to
  // be set back after each edit.
  b.at.setPosition(block.position());
  b.start = block.position();
  // block.length() includes the line break, hence the -1: "abc" starting at 10 has length 4 and
  // gives start 10, end 13.
  b.end = block.position() + block.length() - 1;
}

}  // namespace

void LineMarks::toggle_breakpoint(int line) {
  const QTextBlock block = doc_->findBlockByNumber(line - 1);
  if (line < 1 || !block.isValid()) return;
  const auto on_line = [line](const Breakpoint& b) { return b.at.blockNumber() + 1 == line; };
  // Joining two lines can leave two breakpoints on one line; removing every match clears them in a
  // single toggle.
  const auto gone = std::remove_if(breakpoints_.begin(), breakpoints_.end(), on_line);
  if (gone != breakpoints_.end()) {
    breakpoints_.erase(gone, breakpoints_.end());
  } else {
    Breakpoint b{QTextCursor(block), 0, 0};
    settle(b);
    breakpoints_.push_back(b);
  }
  announce_breakpoints();
}

void LineMarks::clear_breakpoints() {
  breakpoints_.clear();
  announce_breakpoints();
}

// Reads the announced set, not the cursors, so each change to breakpoints_ must end in
// announce_breakpoints().
bool LineMarks::has_breakpoint(int line) const { return breakpoint_lines_.count(line) != 0; }

std::set<int> LineMarks::breakpoint_lines() const { return breakpoint_lines_; }

// A line is gone when the removed text held all of it and a line break
// beside it. Recolouring reports its line as removed and added again, as
// many characters, without moving anything: the unmoved anchor tells it
// apart from text replaced by as much other text.
void LineMarks::follow_breakpoints(int position, int removed, int added) {
  const int removed_end = position + removed;
  const auto line_gone = [&](const Breakpoint& b) {
    // start and end still describe the text before the edit, as the removed range does. For a line
    // at [10, 13), removing 10 to 14 takes its break too and counts as whole; removing 10 to 13
    // only empties the line, and the breakpoint stays.
    const bool whole = position <= b.start && removed_end >= b.end && (position < b.start || removed_end > b.end);
    return whole && (removed != added || b.at.position() != b.start);
  };
  breakpoints_.erase(std::remove_if(breakpoints_.begin(), breakpoints_.end(), line_gone), breakpoints_.end());
  // Must come after the erase, since settle() overwrites the old start and end that line_gone
  // compares with.
  for (Breakpoint& b : breakpoints_) settle(b);
  announce_breakpoints();
}

void LineMarks::announce_breakpoints() {
  std::set<int> lines;
  for (const Breakpoint& b : breakpoints_) lines.insert(b.at.blockNumber() + 1);
  // This runs on every edit, so the comparison keeps typing within a line from emitting a signal
  // when no breakpoint changed its line.
  if (lines == breakpoint_lines_) return;
  breakpoint_lines_ = std::move(lines);
  emit breakpointsChanged();
}

}  // namespace kiv::ide
