// Parsing speed: a generated 2,000-line program that mixes every common
// statement form (prints, assignments, branches, loops, declarations with
// click handlers, moves, functions, joined lines, comments and popups).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/parser/parse.h"

namespace {

// One unit of twenty lines; every name carries the unit's number, so the
// program has no duplicate declarations and parses cleanly.
void append_unit(std::string& out, int i) {
  const std::string n = std::to_string(i);
  out += "^ 第 " + n + " 段 ^\n";
  out += "v" + n + " = " + n + " + 1\n";
  out += "print(\"第 " + n + " 段\")c=3" + std::to_string(i % 8) + "\n";
  out += "if v" + n + " = 3:\n";
  out += "    print(str v" + n + ")\n";
  out += "else:\n";
  out += "    s" + n + " = \"值: \" and v" + n + "\n";
  out += "/bot/b" + n + "/txt/\"按钮\"/c=31/x=" + std::to_string(i % 240) + "/y=-20\n";
  out += "    print(\"点了 b" + n + "\")\n";
  out += "for(" + std::to_string(i % 5 + 1) + "):\n";
  out += "    /m/b" + n + "/x=10/y=-10\n";
  out += "    sm:/m/b" + n + "/x=v" + n + "/y=0\n";
  out += "wait(0.5)\n";
  out += "/def/(f" + n + ")/v/a/v/b#print(a)#print(b)\n";
  out += "def f" + n + " /a=1/b=\"x\"\n";
  out += "r" + n + " = bm/1/10\n";
  out += "l" + n + " = [1, 2.5, \"c\", v" + n + "]\n";
  out += "p" + n + " = 1 # q" + n + " = 2 ← 一行两句\n";
  out += "for v" + n + " = 10:\n";
  out += "    v" + n + " = v" + n + " + 1\n";
}

// Exactly `lines` lines: whole units, the last one cut where the count ends.
std::string mixed_program(int lines) {
  std::string out = "/being/\nimport sm\nimport bm\nimport pop\n{pop}<ti>开始<ti><txt>你好<txt>{pop}\n";
  for (int i = 0; std::count(out.begin(), out.end(), '\n') < lines; ++i) append_unit(out, i);
  size_t end = 0;
  for (int k = 0; k < lines; ++k) end = out.find('\n', end) + 1;
  out.resize(end);
  return out;
}

void BM_ParseMixedProgram(benchmark::State& state) {
  const std::string source = mixed_program(2000);
  kiv::ParseResult check = kiv::parse(source);
  if (!check.nodes) {
    state.SkipWithError(("the generated program has diagnostics: " + check.errors.front().message).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(kiv::parse(source));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
  state.counters["lines"] = 2000;
}
BENCHMARK(BM_ParseMixedProgram)->Unit(benchmark::kMillisecond);

}  // namespace
