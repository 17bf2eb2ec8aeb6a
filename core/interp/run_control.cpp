#include "core/interp/run_control.h"

#include <algorithm>
#include <chrono>

#include "core/interp/sleeping.h"

namespace kiv {

namespace {

thread_local RunControl* t_current = nullptr;

// A stop from a signal handler cannot notify; waits look at the flag at
// least this often.
constexpr auto kSignalSlice = std::chrono::milliseconds(20);

}  // namespace

void RunControl::attend(int line, const Env& env) {
  throw_if_stopped();
  if (StatementObserver* o = observer()) {
    o->before_statement(line, env);
    throw_if_stopped();
  }
}

void RunControl::stop() noexcept {
  stop_from_signal();
  {
    std::lock_guard lock(sleep_mutex_);
    woken_.notify_all();
  }
  std::vector<std::pair<int, std::function<void()>>> hooks;
  {
    std::lock_guard lock(hooks_mutex_);
    hooks.swap(hooks_);  // each hook is called once
  }
  for (auto& [id, hook] : hooks) {
    try {
      hook();
    } catch (...) {
      // A failing hook leaves its work to see the flag when it returns.
    }
  }
}

int RunControl::add_stop_hook(std::function<void()> hook) {
  {
    std::lock_guard lock(hooks_mutex_);
    if (hook_listener_) hook_listener_();
    if (!stopped()) {
      hooks_.emplace_back(++next_hook_, std::move(hook));
      return next_hook_;
    }
  }
  hook();
  return 0;
}

void RunControl::remove_stop_hook(int id) {
  std::lock_guard lock(hooks_mutex_);
  std::erase_if(hooks_, [id](const auto& entry) { return entry.first == id; });
}

void RunControl::set_hook_listener(std::function<void()> listener) {
  std::lock_guard lock(hooks_mutex_);
  hook_listener_ = std::move(listener);
}

void RunControl::stop_from_signal() noexcept {
  stopped_.store(true);
  attention_.store(true);
}

void RunControl::sleep_for(double seconds) {
  using clock = std::chrono::steady_clock;
  throw_if_stopped();
  if (!(seconds > 0) || !sleeping_enabled()) return;
  const auto deadline =
      clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
  std::unique_lock lock(sleep_mutex_);
  while (!stopped()) {
    const auto now = clock::now();
    if (now >= deadline) return;
    woken_.wait_for(lock, std::min<clock::duration>(deadline - now, kSignalSlice));
  }
  throw RunInterrupted();
}

void RunControl::set_observer(StatementObserver* observer) noexcept {
  observer_.store(observer, std::memory_order_release);
  update_attention();
}

// A stop that lands between the computation and the store is caught by the
// second look at the flag, which stop() set before it raised attention.
void RunControl::update_attention() noexcept {
  attention_.store(stopped_.load() || observer() != nullptr);
  if (stopped_.load()) attention_.store(true);
}

RunControl* current_run_control() noexcept { return t_current; }

CurrentRunControl::CurrentRunControl(RunControl* control) noexcept : previous_(t_current) { t_current = control; }

CurrentRunControl::~CurrentRunControl() { t_current = previous_; }

}  // namespace kiv
