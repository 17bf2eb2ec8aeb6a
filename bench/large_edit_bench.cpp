// Typing into a 100,000-line program: what the interface thread does for one
// key once typing pauses. It holds the thread twice: for the key's own edit
// and the start of the editor's check (the parse, the colours, the marks and
// the hints run on the worker meanwhile), and for laying the check's result
// over the text when it comes back. Each iteration is one key; the time is
// the two holds together, worst_ms the longest single hold (key_ms and
// apply_ms the longest of each).
//
// Clean: the key lands in a comment, so the program stays free of
// diagnostics and the check goes through every phase of the parse. Broken:
// the key lengthens a word on a line of its own in the middle, as while a
// statement is being written, so every check finds that line unrecognised
// and looks for a hint for it.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "bench/large_program.h"
#include "ide/editor/check_runner.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/line_marks.h"
#include "ide/files/program_document.h"

namespace {

using namespace kiv::ide;

constexpr int LINES = 100000;

enum class Key { InComment, InNewWord };

void type_keys(benchmark::State& state, Key key) {
  ProgramDocument doc;
  CodeEditor editor(&doc);
  doc.replace_text(QString::fromStdString(kiv::bench::large_program(LINES)));
  const int middle = kiv::bench::level_comment_line(LINES / kiv::bench::LARGE_PROGRAM_UNIT_LINES / 2);
  QTextBlock block = doc.text_document()->findBlockByNumber(middle - 1);
  QTextCursor cur(block);
  if (key == Key::InComment) {
    cur.setPosition(block.position() + 2);  // after "^ "
  } else {
    cur.insertText(QStringLiteral("p\n"));
    cur.movePosition(QTextCursor::PreviousBlock);
    cur.movePosition(QTextCursor::EndOfBlock);
  }
  editor.highlight_code();
  const int marks = editor.marks()->count();
  if ((key == Key::InComment) != (marks == 0)) {
    state.SkipWithError(key == Key::InComment ? "the program has diagnostics" : "the typed line has no diagnostic");
    return;
  }

  using Clock = std::chrono::steady_clock;
  double worst_key = 0, worst_apply = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    cur.insertText(QStringLiteral("r"));
    editor.start_check();
    const std::chrono::duration<double> typed = Clock::now() - start;
    // The worker's time holds nothing up.
    editor.check_runner()->wait_for_workers(-1);
    const auto back = Clock::now();
    QCoreApplication::sendPostedEvents();
    const std::chrono::duration<double> apply = Clock::now() - back;
    if (editor.highlight_pending()) {
      state.SkipWithError("the check's result was not laid over the text");
      return;
    }
    worst_key = std::max(worst_key, typed.count());
    worst_apply = std::max(worst_apply, apply.count());
    state.SetIterationTime(typed.count() + apply.count());
  }
  if ((key == Key::InComment) != (editor.marks()->count() == 0)) {
    state.SkipWithError("the marks do not match the text");
    return;
  }
  state.counters["lines"] = doc.text_document()->blockCount();
  state.counters["diagnostics"] = editor.marks()->count();
  state.counters["key_ms"] = worst_key * 1000.0;
  state.counters["apply_ms"] = worst_apply * 1000.0;
  state.counters["worst_ms"] = std::max(worst_key, worst_apply) * 1000.0;
}

void BM_PauseCheck100kLinesClean(benchmark::State& state) { type_keys(state, Key::InComment); }
BENCHMARK(BM_PauseCheck100kLinesClean)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PauseCheck100kLinesBroken(benchmark::State& state) { type_keys(state, Key::InNewWord); }
BENCHMARK(BM_PauseCheck100kLinesBroken)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
