// Whole runs of arbitrary program text, then the click and touch handlers of
// the objects the run declared. The host is a quiet one: printing
// and music go nowhere, input and key reads answer at once, and waits do not
// sleep. Loops stay as the language bounds them (10000 rounds each), so
// nested loops can legitimately run for a very long time; a watchdog ends
// any run after a fixed budget through the console interrupt, which keeps
// the fuzzer moving while a parse that never returns is still caught by
// libFuzzer's own timeout.
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "core/interp/run.h"
#include "core/interp/sleeping.h"
#include "core/libs/registry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunBudget = std::chrono::seconds(1);

std::atomic<Clock::rep> g_deadline{Clock::time_point::max().time_since_epoch().count()};

void start_watchdog() {
  std::thread([] {
    while (true) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (Clock::now().time_since_epoch().count() > g_deadline.load()) kiv::request_interrupt();
    }
  }).detach();
}

kiv::RunExtras quiet_host() {
  static const std::array<const char*, 4> kAnswers = {"", "7", "2.5", "你好"};
  auto turn = std::make_shared<size_t>(0);
  kiv::RunExtras extras;
  extras.callbacks.print = [](const std::string&, std::optional<int>) {};
  extras.callbacks.input = [turn](const std::string&) { return std::string(kAnswers[(*turn)++ % kAnswers.size()]); };
  extras.callbacks.key_start = [] {};
  extras.callbacks.key_stop = [] {};
  extras.callbacks.key_read = [] { return std::string("a"); };
  extras.callbacks.music = [](const std::string&, const kiv::MusicData&) {};
  return extras;
}

// After a clean run, as the stage would: every click handler once, with a
// new button list and the kept list as registry, then every touch handler
// against the kept list. The list is copied first: handlers may add to it.
void run_handlers(const kiv::RunResult& r) {
  const kiv::ButtonList kept = *r.buttons;
  for (const kiv::ButtonPtr& b : kept) {
    if (b->clickable && b->body && !b->body->empty())
      kiv::run_handler(*b->body, r.env, r.output, std::make_shared<kiv::ButtonList>(), r.buttons,
                       std::make_shared<kiv::MoveList>());
    if (b->touch && !b->touch->empty()) kiv::run_handler(*b->touch, r.env, r.output, r.buttons, r.buttons);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kiv::set_sleeping_enabled(false);
  start_watchdog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const kiv::RunExtras extras = quiet_host();
  kiv::clear_interrupt();
  g_deadline.store((Clock::now() + kRunBudget).time_since_epoch().count());
  try {
    const kiv::RunResult r = kiv::run_kiv(source, &extras);
    if (!r.output || !r.buttons || !r.env || !r.moves || !r.popups) std::abort();
    if (r.errors.empty()) run_handlers(r);
  } catch (const kiv::ParseFailure&) {
    // A plug-in record that cannot become a node: the caller's to report.
  } catch (const kiv::RunInterrupted&) {
    // The watchdog ended a handler; handlers do not catch the interrupt.
  }
  g_deadline.store(Clock::time_point::max().time_since_epoch().count());
  kiv::clear_interrupt();
  return 0;
}
