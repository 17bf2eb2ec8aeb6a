// Whole runs of arbitrary program text, then the click and touch handlers of
// the objects the run declared. The host is a quiet one: printing
// and music go nowhere, input and key reads answer at once, and waits do not
// sleep. Loops stay as the language bounds them (10000 rounds each), so
// nested loops can legitimately run for a very long time; a watchdog ends
// any run after a fixed budget by cancelling its session, which keeps
// the fuzzer moving while a parse that never returns is still caught by
// libFuzzer's own timeout.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/interp/session.h"
#include "core/interp/sleeping.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunBudget = std::chrono::seconds(1);

// The session being run and its deadline, under one lock so that the
// watchdog never cancels a session that is gone.
std::mutex g_lock;
kiv::Session* g_session = nullptr;
Clock::time_point g_deadline = Clock::time_point::max();

void watch(kiv::Session* session) {
  std::lock_guard lock(g_lock);
  g_session = session;
  g_deadline = session ? Clock::now() + kRunBudget : Clock::time_point::max();
}

void start_watchdog() {
  std::thread([] {
    while (true) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::lock_guard lock(g_lock);
      if (g_session && Clock::now() > g_deadline) g_session->cancel();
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

// After a clean run, as the stage would: every click handler once, then
// every touch handler. The list is copied first: handlers may add to it.
void run_handlers(kiv::Session& session, const kiv::RunResult& r) {
  const kiv::ButtonList kept = *r.buttons;
  for (const kiv::ButtonPtr& b : kept) {
    if (b->clickable) (void)session.click(b->name);
    (void)session.touch(b);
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
  kiv::Session session(quiet_host());
  watch(&session);
  const kiv::RunResult r = session.run(source);
  if (!r.output || !r.buttons || !r.env || !r.moves || !r.popups) std::abort();
  if (r.errors.empty() && !r.stopped) run_handlers(session, r);
  watch(nullptr);
  return 0;
}
