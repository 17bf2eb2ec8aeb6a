// A 100,000-line program parsed: how much memory its tree holds and how
// much the parse needs on the way, beside the time it takes.
//
// Every allocation of this program goes through the counting operators
// below, so the heap in use is known to the byte (as the allocator hands it
// out, its rounding included). The figures, from one parse before the timed
// ones:
//   tree_bytes_per_line  heap held by what parse returns, per source line
//   tree_MB              the same in all
//   heap_peak_MB         the most heap in use at once during the parse
//   rss_growth_MB        resident size after the parse, less before it
//   peak_rss_growth_MB   the highest resident size during it, less before it
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/large_program.h"
#include "core/parser/parse.h"

namespace {

std::atomic<size_t> live_bytes{0};
std::atomic<size_t> peak_bytes{0};

void* counted(void* p) {
  if (!p) throw std::bad_alloc();
  const size_t now = live_bytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  size_t peak = peak_bytes.load(std::memory_order_relaxed);
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return p;
}

// The replaced operators below hand out malloc's memory, so free is the
// matching release; the compiler cannot see that through the inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void uncounted(void* p) noexcept {
  if (!p) return;
  live_bytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
#pragma GCC diagnostic pop

void* aligned(size_t size, std::align_val_t align) {
  void* p = nullptr;
  const size_t a = std::max(static_cast<size_t>(align), sizeof(void*));
  return posix_memalign(&p, a, size ? size : 1) == 0 ? p : nullptr;
}

}  // namespace

void* operator new(size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new[](size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new(size_t size, std::align_val_t align) { return counted(aligned(size, align)); }
void* operator new[](size_t size, std::align_val_t align) { return counted(aligned(size, align)); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new[](size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }
void operator delete(void* p, std::align_val_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::align_val_t) noexcept { uncounted(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

namespace {

constexpr int LINES = 100000;
constexpr double MB = 1024.0 * 1024.0;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"), or 0.
double status_mb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// From here on the peak resident size is measured anew (Linux 4.0 and later).
void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

int line_count(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct Figures {
  int lines = 0;
  std::string fault;  // why the program does not measure what it should
  size_t tree = 0, heap_peak = 0;
  double rss_growth = 0, peak_rss_growth = 0;
};

// The first parse of the process: the benchmark runs its function several
// times, and later parses find the heap already grown.
Figures measure(const std::string& source) {
  Figures f;
  f.lines = line_count(source);
  reset_peak_memory();
  const double rss_before = status_mb("VmRSS");
  const size_t heap_before = live_bytes.load();
  peak_bytes.store(heap_before);
  const kiv::ParseResult parsed = kiv::parse(source);
  f.heap_peak = peak_bytes.load() - heap_before;
  f.tree = live_bytes.load() - heap_before;
  const double rss_after = status_mb("VmRSS");
  f.rss_growth = rss_after - rss_before;
  f.peak_rss_growth = std::max(status_mb("VmHWM"), rss_after) - rss_before;
  if (!parsed.nodes) f.fault = "the generated program has diagnostics: " + parsed.errors.front().message;
  return f;
}

void BM_Parse100kLines(benchmark::State& state) {
  const std::string source = kiv::bench::large_program(LINES);
  static const Figures f = measure(source);
  if (!f.fault.empty()) {
    state.SkipWithError(f.fault.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(kiv::parse(source));
  state.counters["lines"] = f.lines;
  state.counters["tree_bytes_per_line"] = static_cast<double>(f.tree) / f.lines;
  state.counters["tree_MB"] = static_cast<double>(f.tree) / MB;
  state.counters["heap_peak_MB"] = static_cast<double>(f.heap_peak) / MB;
  state.counters["rss_growth_MB"] = f.rss_growth;
  state.counters["peak_rss_growth_MB"] = f.peak_rss_growth;
}
BENCHMARK(BM_Parse100kLines)->Unit(benchmark::kMillisecond);

}  // namespace
