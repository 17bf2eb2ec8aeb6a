// A highlighting pass over a 2,000-line program, parse included: what the
// editor does on the interface thread 300 ms after typing pauses, so it has
// to fit well inside a frame (budgets in bench/budgets.txt).
//
// Steady: the colours are already in place, as after one typed character
// (only changed lines are laid out again). Fresh: every line gets its
// colours, as after loading a file. EditorPass: what the code editor does in
// that pause as a whole: the one parse, the colours, and the diagnostics of
// the check as marks, gutter markers and underlines.
//
// The parse stops after the first phase that finds a problem, so the program
// passes every phase: the clean one parses into a tree, and the one with
// diagnostics has its problems (one per unit, a button hidden before its
// declaration) found only by the last phase, the tree's.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/model/errors.h"
#include "core/parser/parse.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/highlighter.h"
#include "ide/editor/line_marks.h"
#include "ide/files/program_document.h"

namespace {

using namespace kiv;
using namespace kiv::ide;

// Whether each unit hides its button before declaring it (a problem only the
// tree phase finds) or after.
enum class Hide { Early, Late };

// Twenty lines per unit, with keywords, prefixes and strings throughout.
void append_unit(QString& out, int i, Hide hide) {
  const QString n = QString::number(i);
  const QString hide_line = "/h/b" + n + "/h/\n";
  out += "^ 第 " + n + " 段 ^\n";
  out += "v" + n + " = " + n + " + 1\n";
  out += "print(\"第 " + n + " 段 for if\")c=3" + QString::number(i % 8) + "\n";
  out += "if v" + n + " = 3:\n";
  out += "    print(str v" + n + ")\n";
  out += "else:\n";
  out += "    s" + n + " = \"值: \" and v" + n + "\n";
  if (hide == Hide::Early) out += hide_line;
  out += "/bot/b" + n + "/txt/\"按钮\"/c=31/x=" + QString::number(i % 240) + "/y=-20\n";
  out += "    print(\"点了 b" + n + "\")\n";
  out += "/p/p" + n + "/txt/\"物品\"/x=0/y=0\n";
  out += "for(" + QString::number(i % 5 + 1) + "):\n";
  out += "    /m/b" + n + "/x=10/y=-10\n";
  out += "    sm:/m/b" + n + "/x=v" + n + "/y=0\n";
  out += "wait(0.5)\n";
  out += "/def/(f" + n + ")/v/a/v/b#print(a)#print(b)\n";
  out += "def f" + n + " /a=1/b=\"x\"\n";
  if (hide == Hide::Late) out += hide_line;
  out += "/L/b" + n + "/L/\n";
  out += "for v" + n + " = 10:\n";
  out += "    v" + n + " = v" + n + " + 1\n";
}

constexpr int LINES = 2000;

// Whole units only, so that no unit is cut in the middle of a block.
QString program(Hide hide) {
  QString out = QStringLiteral("/being/\nimport sm\nimport bm\n");
  for (int i = 0; out.count(QLatin1Char('\n')) < LINES; ++i) append_unit(out, i, hide);
  return out;
}

// Why the program would not measure what it is meant to, or "".
std::string unfit(const QString& text, Hide hide) {
  const ParseResult parsed = parse(text.toStdString());
  if (hide == Hide::Late) return parsed.errors.empty() ? "" : "the clean program has diagnostics";
  if (parsed.errors.empty()) return "the program has no diagnostics";
  for (const Diagnostic& d : parsed.errors)
    if (d.message.find("不能提前隐藏") == std::string::npos) return "a phase before the tree's failed: " + d.message;
  return "";
}

void clear_colours(QTextDocument* doc) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) b.layout()->clearFormats();
}

void BM_HighlightPassSteady(benchmark::State& state) {
  ProgramDocument doc;
  doc.replace_text(program(Hide::Late));
  highlight_document(doc.text_document(), doc.text());
  for (auto _ : state) benchmark::DoNotOptimize(highlight_document(doc.text_document(), doc.text()));
  state.counters["lines"] = doc.text_document()->blockCount();
}
BENCHMARK(BM_HighlightPassSteady)->Unit(benchmark::kMillisecond);

void BM_HighlightPassFresh(benchmark::State& state) {
  ProgramDocument doc;
  doc.replace_text(program(Hide::Late));
  for (auto _ : state) {
    state.PauseTiming();
    clear_colours(doc.text_document());
    state.ResumeTiming();
    benchmark::DoNotOptimize(highlight_document(doc.text_document(), doc.text()));
  }
  state.counters["lines"] = doc.text_document()->blockCount();
}
BENCHMARK(BM_HighlightPassFresh)->Unit(benchmark::kMillisecond);

void editor_pass(benchmark::State& state, Hide hide) {
  const QString text = program(hide);
  if (const std::string why = unfit(text, hide); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  ProgramDocument doc;
  CodeEditor editor(&doc);
  doc.replace_text(text);
  editor.highlight_code();
  for (auto _ : state) editor.highlight_code();
  state.counters["lines"] = doc.text_document()->blockCount();
  state.counters["diagnostics"] = editor.marks()->count();
}

void BM_EditorPassWithDiagnostics(benchmark::State& state) { editor_pass(state, Hide::Early); }
BENCHMARK(BM_EditorPassWithDiagnostics)->Unit(benchmark::kMillisecond);

void BM_EditorPassCleanProgram(benchmark::State& state) { editor_pass(state, Hide::Late); }
BENCHMARK(BM_EditorPassCleanProgram)->Unit(benchmark::kMillisecond);

}  // namespace
