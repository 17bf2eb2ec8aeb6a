// A highlighting pass over a 2,000-line program, parse included: what the
// editor does on the interface thread 300 ms after typing pauses. One frame
// at 60 Hz is 16.7 ms; the pass must fit well inside it.
//
// Steady: the colours are already in place, as after one typed character
// (only changed lines are laid out again). Fresh: every line gets its
// colours, as after loading a file. EditorPass: what the code editor does in
// that pause as a whole: the one parse, the colours, and the diagnostics of
// the check as marks, gutter markers and underlines (one per unit here). It
// runs on the interface thread, so it has to stay under half a frame (8 ms).
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "ide/editor/code_editor.h"
#include "ide/editor/highlighter.h"
#include "ide/editor/line_marks.h"
#include "ide/files/program_document.h"

namespace {

using namespace kiv::ide;

// Twenty lines per unit, with a red line (an unknown button attribute) in
// every unit and keywords, prefixes and strings throughout.
void append_unit(QString& out, int i) {
  const QString n = QString::number(i);
  out += "^ 第 " + n + " 段 ^\n";
  out += "v" + n + " = " + n + " + 1\n";
  out += "print(\"第 " + n + " 段 for if\")c=3" + QString::number(i % 8) + "\n";
  out += "if v" + n + " = 3:\n";
  out += "    print(str v" + n + ")\n";
  out += "else:\n";
  out += "    s" + n + " = \"值: \" and v" + n + "\n";
  out += "/bot/b" + n + "/txt/\"按钮\"/c=31/x=" + QString::number(i % 240) + "/y=-20\n";
  out += "    print(\"点了 b" + n + "\")\n";
  out += "/p/p" + n + "/txt/\"物品\"/q=1/x=0/y=0\n";
  out += "for(" + QString::number(i % 5 + 1) + "):\n";
  out += "    /m/b" + n + "/x=10/y=-10\n";
  out += "    sm:/m/b" + n + "/x=v" + n + "/y=0\n";
  out += "wait(0.5)\n";
  out += "/def/(f" + n + ")/v/a/v/b#print(a)#print(b)\n";
  out += "def f" + n + " /a=1/b=\"x\"\n";
  out += "/h/b" + n + "/h/\n";
  out += "/L/b" + n + "/L/\n";
  out += "for v" + n + " = 10:\n";
  out += "    v" + n + " = v" + n + " + 1\n";
}

QString program(int lines) {
  QString out = QStringLiteral("/being/\nimport sm\nimport bm\n");
  for (int i = 0; out.count(QLatin1Char('\n')) < lines; ++i) append_unit(out, i);
  return out.section(QLatin1Char('\n'), 0, lines - 1);
}

void clear_colours(QTextDocument* doc) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) b.layout()->clearFormats();
}

void BM_HighlightPassSteady(benchmark::State& state) {
  ProgramDocument doc;
  doc.replace_text(program(2000));
  highlight_document(doc.text_document(), doc.text());
  for (auto _ : state) benchmark::DoNotOptimize(highlight_document(doc.text_document(), doc.text()));
  state.counters["lines"] = doc.text_document()->blockCount();
}
BENCHMARK(BM_HighlightPassSteady)->Unit(benchmark::kMillisecond);

void BM_HighlightPassFresh(benchmark::State& state) {
  ProgramDocument doc;
  doc.replace_text(program(2000));
  for (auto _ : state) {
    state.PauseTiming();
    clear_colours(doc.text_document());
    state.ResumeTiming();
    benchmark::DoNotOptimize(highlight_document(doc.text_document(), doc.text()));
  }
  state.counters["lines"] = doc.text_document()->blockCount();
}
BENCHMARK(BM_HighlightPassFresh)->Unit(benchmark::kMillisecond);

void BM_EditorPassWithDiagnostics(benchmark::State& state) {
  ProgramDocument doc;
  CodeEditor editor(&doc);
  doc.replace_text(program(2000));
  editor.highlight_code();
  for (auto _ : state) editor.highlight_code();
  state.counters["lines"] = doc.text_document()->blockCount();
  state.counters["diagnostics"] = editor.marks()->count();
}
BENCHMARK(BM_EditorPassWithDiagnostics)->Unit(benchmark::kMillisecond);

}  // namespace
