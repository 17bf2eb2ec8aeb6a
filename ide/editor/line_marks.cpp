#include "ide/editor/line_marks.h"

#include <algorithm>
#include <set>

#include <QTextBlock>
#include <QTextDocument>

namespace kiv::ide {

LineMarks::LineMarks(QTextDocument* doc, QObject* parent) : QObject(parent), doc_(doc) {
  connect(doc_, &QTextDocument::contentsChange, this, &LineMarks::drop_edited);
}

void LineMarks::set_check_diagnostics(const std::vector<Diagnostic>& diagnostics) {
  std::map<int, QStringList> found;
  for (const Diagnostic& d : diagnostics) found[d.line].append(QString::fromStdString(d.message));
  if (found == check_) return;
  check_ = std::move(found);
  emit changed();
}

void LineMarks::add_run_failure(int line, const QString& message) {
  const QTextBlock block = doc_->findBlockByNumber(line - 1);
  if (line < 1 || !block.isValid()) return;
  QTextCursor at(doc_);
  at.setPosition(block.position());
  run_.push_back({at, block.text(), message});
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
  const auto edited = [](const RunMark& m) { return m.at.block().text() != m.text; };
  const auto gone = std::remove_if(run_.begin(), run_.end(), edited);
  if (gone == run_.end()) return;
  run_.erase(gone, run_.end());
  emit changed();
}

QList<LineMark> LineMarks::marks_on(int line) const {
  QList<LineMark> out;
  if (auto it = check_.find(line); it != check_.end())
    for (const QString& message : it->second) out.append({MarkSource::Check, message});
  for (const RunMark& m : run_)
    if (line_of(m) == line) out.append({MarkSource::Run, m.message});
  return out;
}

QStringList LineMarks::messages_on(int line) const {
  QStringList out;
  for (const LineMark& m : marks_on(line)) out.append(m.message);
  return out;
}

QList<int> LineMarks::lines() const {
  std::set<int> all;
  for (const auto& [line, messages] : check_) all.insert(line);
  for (const RunMark& m : run_) all.insert(line_of(m));
  return QList<int>(all.begin(), all.end());
}

int LineMarks::count() const {
  int n = static_cast<int>(run_.size());
  for (const auto& [line, messages] : check_) n += static_cast<int>(messages.size());
  return n;
}

}  // namespace kiv::ide
