// The debugger's cost at a pause with 200 variables: the snapshot the worker
// takes before it blocks, the change marks a view computes from two
// snapshots, and a whole step (release, one statement, the next pause
// reported to another thread). A view refreshes within a frame (budgets in
// bench/budgets.txt).
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/debug/debugger.h"
#include "core/interp/session.h"

namespace {

constexpr int kVariables = 200;

// 200 variables of every kind the view shows, then a loop to step through.
std::string program_with_variables() {
  std::string p = "/being/\n";
  for (int i = 0; i < kVariables; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 4) {
      case 0: p += "whole" + n + " = " + n + "\n"; break;
      case 1: p += "decimal" + n + " = " + n + ".5\n"; break;
      case 2: p += "text" + n + " = \"文字 " + n + "\"\n"; break;
      default: p += "list" + n + " = [1, 2.5, \"x\", " + n + "]\n"; break;
    }
  }
  return p + "for(10000):\n    whole0 = whole0 + 1\n";
}

kiv::EnvPtr env_with_variables() {
  auto env = std::make_shared<kiv::Env>();
  env->state_lock = std::make_shared<std::mutex>();  // as after a run
  for (int i = 0; i < kVariables; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 4) {
      case 0: env->set("whole" + n, kiv::Value(int64_t{i})); break;
      case 1: env->set("decimal" + n, kiv::Value(i + 0.5)); break;
      case 2: env->set("text" + n, kiv::Value("文字 " + n)); break;
      default:
        env->set("list" + n, kiv::make_list({kiv::Value(1), kiv::Value(2.5), kiv::Value("x"), kiv::Value(i)}));
        break;
    }
  }
  return env;
}

void BM_SnapshotOf200Variables(benchmark::State& state) {
  const kiv::EnvPtr env = env_with_variables();
  for (auto _ : state) benchmark::DoNotOptimize(kiv::snapshot_variables(*env));
}
BENCHMARK(BM_SnapshotOf200Variables)->Unit(benchmark::kMicrosecond);

void BM_ChangeMarksOf200Variables(benchmark::State& state) {
  const kiv::EnvPtr env = env_with_variables();
  const kiv::VariableSnapshot before = kiv::snapshot_variables(*env);
  env->set("whole0", kiv::Value(int64_t{-1}));
  const kiv::VariableSnapshot now = kiv::snapshot_variables(*env);
  for (auto _ : state) benchmark::DoNotOptimize(kiv::changed_rows(before, now));
}
BENCHMARK(BM_ChangeMarksOf200Variables)->Unit(benchmark::kMicrosecond);

// The host's side of a step: from the button to the next pause in hand.
void BM_StepWith200Variables(benchmark::State& state) {
  std::mutex m;
  std::condition_variable cv;
  size_t pauses = 0;
  kiv::Debugger debugger([&](const kiv::DebugPause& p) {
    benchmark::DoNotOptimize(p.variables.data());
    std::lock_guard lock(m);
    ++pauses;
    cv.notify_all();
  });
  kiv::Session session;
  session.set_observer(&debugger);
  std::thread worker([&] { session.run(program_with_variables()); });
  auto await = [&](size_t count) {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return pauses >= count; });
  };
  await(1);
  // Past the assignments, into the loop.
  debugger.breakpoints().set_lines({kVariables + 3});
  debugger.run_to_breakpoint();
  await(2);
  size_t seen = 2;
  for (auto _ : state) {
    debugger.step();
    await(++seen);
  }
  session.cancel();
  worker.join();
}
BENCHMARK(BM_StepWith200Variables)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
