#include <benchmark/benchmark.h>
#include "core/parser/parse.h"
static void BM_Parse(benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(kiv::parse("/being/\n")); }
BENCHMARK(BM_Parse);
