// The interpreter on a loop-heavy program: parsed and run, and the executor
// alone on a tree parsed once.
#include <benchmark/benchmark.h>

#include "core/interp/exec.h"
#include "core/interp/run.h"
#include "core/parser/parse.h"

namespace {

// After pass k, a is 3k, so the test a > 15000 first holds at pass 5001 (a = 15003): each branch
// runs 5,000 times, and hits ends at 5000.
constexpr const char* kLoopProgram =
    "/being/\n"
    "import kiv-if\n"
    "a = 0\n"
    "hits = 0\n"
    "for(10000):\n"
    "    a = a + 3\n"
    "    if a > 15000:\n"
    "        hits = hits + 1\n"
    "    else:\n"
    "        b = a - 1\n";

void BM_RunLoopProgram(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kiv::run_kiv(kLoopProgram));
  // An item is one pass of the program's loop, so the 10000 must match the count in for(10000).
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RunLoopProgram)->Unit(benchmark::kMillisecond);

void BM_ExecutorOnParsedTree(benchmark::State& state) {
  const kiv::ParseResult parsed = kiv::parse(kLoopProgram);
  // The timed loop dereferences nodes, so a failed parse has to end the benchmark here.
  if (!parsed.nodes) {
    state.SkipWithError("the program did not parse");
    return;
  }
  for (auto _ : state) {
    // A new environment each round keeps variables from carrying over; creating it is part of the
    // measured time.
    auto env = std::make_shared<kiv::Env>();
    benchmark::DoNotOptimize(kiv::run_nodes(*parsed.nodes, env, nullptr, nullptr));
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExecutorOnParsedTree)->Unit(benchmark::kMillisecond);

// Each pass calls add with n=1, which the body never reads, so argument passing is measured along
// with the call.
void BM_FunctionCalls(benchmark::State& state) {
  const kiv::ParseResult parsed = kiv::parse(
      "/being/\n"
      "total = 0\n"
      "/def/(add)/v/n\n"
      "    total = total + 1\n"
      "for(10000):\n"
      "    def add /n=1\n");
  if (!parsed.nodes) {
    state.SkipWithError("the program did not parse");
    return;
  }
  for (auto _ : state) {
    auto env = std::make_shared<kiv::Env>();
    benchmark::DoNotOptimize(kiv::run_nodes(*parsed.nodes, env, nullptr, nullptr));
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FunctionCalls)->Unit(benchmark::kMillisecond);

}  // namespace
