// The entry points: a whole program, or one event handler against the state
// kept from a run. Every fault that is not a learner message is caught here
// and becomes the runtime-failure message, which names no line.
#include "core/interp/run.h"

#include <atomic>

#include "core/interp/exec.h"
#include "core/libs/registry.h"
#include "core/parser/parse.h"

namespace kiv {

namespace {

std::atomic<bool> g_interrupt{false};

std::string runtime_failure(std::string_view description) {
  return err(ERR_SIGNAL, "运行时错误: " + std::string(description));
}

// The executor's message, or the runtime failure of what escaped it.
// RunInterrupted passes through.
template <class F>
Message guarded(F&& run) {
  try {
    return run();
  } catch (const RunInterrupted&) {
    throw;
  } catch (const std::exception& e) {
    return runtime_failure(e.what());
  } catch (...) {
    return runtime_failure("未知错误");
  }
}

EnvPtr seeded_env(const RunExtras* extras) {
  auto env = std::make_shared<Env>();
  env->set("ver", Value(std::string(KIV_VERSION)));
  if (extras) {
    env->callbacks = extras->callbacks;
    for (const auto& [name, value] : extras->values) env->set(name, value);
  }
  return env;
}

}  // namespace

void request_interrupt() { g_interrupt.store(true, std::memory_order_relaxed); }
void clear_interrupt() { g_interrupt.store(false, std::memory_order_relaxed); }
bool interrupt_requested() { return g_interrupt.load(std::memory_order_relaxed); }

RunResult run_kiv(std::string_view source, const RunExtras* extras) {
  RunResult r{std::make_shared<OutputList>(), {}, std::make_shared<ButtonList>(), std::make_shared<Env>(),
              std::make_shared<MoveList>(), std::make_shared<PopupList>()};
  ParseResult p = parse(source);  // a ParseFailure reaches the caller
  if (!p.nodes) {
    r.errors = std::move(p.errors);
    return r;
  }
  r.env = seeded_env(extras);
  r.env->button_list = r.buttons;
  Message m;
  try {
    m = guarded([&] { return run_nodes(*p.nodes, r.env, r.output, r.buttons, r.buttons, r.moves, r.popups); });
  } catch (const RunInterrupted& e) {
    m = e.what();
  }
  if (m) r.errors.push_back({-1, std::move(*m)});
  return r;
}

std::optional<std::string> run_handler(const NodeList& statements, const EnvPtr& env, const OutputListPtr& output,
                                       const ButtonListPtr& buttons, ButtonListPtr registry, MoveListPtr moves,
                                       PopupListPtr popups) {
  return guarded([&] {
    return run_nodes(statements, env, output, buttons, std::move(registry), std::move(moves), std::move(popups));
  });
}

}  // namespace kiv
