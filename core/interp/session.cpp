#include "core/interp/session.h"

#include <exception>
#include <functional>
#include <utility>

#include "core/interp/exec.h"
#include "core/interp/guarded.h"
#include "core/interp/plan.h"
#include "core/libs/registry.h"
#include "core/model/messages.h"
#include "core/parser/parse.h"

namespace kiv {

namespace {

// A live host may run touch handlers while the program still runs: its
// environment is shared from the start, and the stage follows `botlight`.
EnvPtr seeded_env(const RunExtras& extras) {
  auto env = std::make_shared<Env>();
  env->set("ver", Value(std::string(KIV_VERSION)));
  env->callbacks = extras.callbacks;
  for (const auto& [name, value] : extras.values) env->set(name, value);
  if (env->callbacks.stage) {
    env->state_lock = std::make_shared<std::mutex>();
    env->watch(intern("botlight"));
  }
  return env;
}

// Parses and runs; a library record that cannot become a node (ParseFailure)
// and any other escaped failure end as the runtime-failure diagnostic.
// `started` sees the result's environment and lists before the first
// statement runs.
void run_program(std::string_view source, const RunExtras& extras, RunControl& control, RunResult& r,
                 const std::function<void(const RunResult&)>& started) {
  try {
    ParseResult p = parse(source);
    if (!p.nodes) {
      r.errors = std::move(p.errors);
      return;
    }
    // Every expression of the program is compiled before the first statement runs.
    prepare_plans(*p.nodes);
    r.env = seeded_env(extras);
    r.env->button_list = r.buttons;
    started(r);
    FailurePoint at;
    Message m = guarded(
        [&] { return run_nodes(*p.nodes, r.env, r.output, r.buttons, r.buttons, r.moves, r.popups, &control, &at); });
    if (!m) return;
    r.errors.push_back({-1, std::move(*m), std::nullopt, std::move(at.fault)});
    if (at.line > 0) r.failure_line = at.line;
  } catch (const RunInterrupted&) {
    r.stopped = true;
  } catch (const std::exception& e) {
    r.errors.push_back(runtime_failure_diagnostic(e.what()));
  } catch (...) {
    r.errors.push_back(runtime_failure_diagnostic(msg::UNKNOWN_ERROR));
  }
}

}  // namespace

Session::Session(RunExtras extras)
    : extras_(std::move(extras)),
      control_(std::make_shared<RunControl>()),
      env_(std::make_shared<Env>()),
      buttons_(std::make_shared<ButtonList>()),
      moves_(std::make_shared<MoveList>()),
      popups_(std::make_shared<PopupList>()) {}

RunResult Session::run(std::string_view source) {
  const std::shared_ptr<RunControl> ctl = control();
  CurrentRunControl current(ctl.get());
  RunResult r = empty_run_result();
  // Touch handlers may start while the program runs: they need its state.
  run_program(source, extras_, *ctl, r, [this](const RunResult& running) {
    std::lock_guard lock(mutex_);
    env_ = running.env;
    buttons_ = running.buttons;
  });
  // From now on handlers on other threads share the environment.
  if (!r.env->state_lock) r.env->state_lock = std::make_shared<std::mutex>();
  adopt(r);
  return r;
}

void Session::adopt(const RunResult& result) {
  std::lock_guard lock(mutex_);
  env_ = result.env ? result.env : std::make_shared<Env>();
  buttons_ = result.buttons ? result.buttons : std::make_shared<ButtonList>();
  moves_ = result.moves ? result.moves : std::make_shared<MoveList>();
  popups_ = result.popups ? result.popups : std::make_shared<PopupList>();
  if (!env_->state_lock) env_->state_lock = std::make_shared<std::mutex>();
}

namespace {

HandlerOutcome no_handler() {
  HandlerOutcome out;
  out.no_handler = true;
  return out;
}

NodeListPtr click_body(const Env& env, const ButtonList& buttons, std::string_view name) {
  auto guard = env.guard();
  ButtonPtr record = find_button(buttons, std::string(name));
  if (!record || !record->body || record->body->empty()) return nullptr;
  return record->body;
}

}  // namespace

bool Session::has_click_handler(std::string_view name) const { return click_body(*env(), *buttons(), name) != nullptr; }

HandlerOutcome Session::click(std::string_view name) {
  const ButtonListPtr kept = buttons();
  // Held here too: a handler may change the record it came from.
  NodeListPtr body = click_body(*env(), *kept, name);
  if (!body) return no_handler();
  return run_statements(body, std::make_shared<ButtonList>(), kept, std::make_shared<MoveList>());
}

HandlerOutcome Session::touch(const ButtonPtr& target) {
  const EnvPtr e = env();
  NodeListPtr statements;
  if (target) {
    auto guard = e->guard();
    statements = target->touch;
  }
  if (!statements || statements->empty()) return no_handler();
  const ButtonListPtr kept = buttons();
  return run_statements(statements, kept, kept, nullptr);
}

HandlerOutcome Session::run_statements(const NodeListPtr& statements, ButtonListPtr list, ButtonListPtr registry,
                                       MoveListPtr moves) {
  const std::shared_ptr<RunControl> ctl = control();
  CurrentRunControl current(ctl.get());
  HandlerOutcome out;
  out.output = std::make_shared<OutputList>();
  out.moves = std::move(moves);
  try {
    FailurePoint failure;
    out.error =
        run_handler(*statements, env(), out.output, list, std::move(registry), out.moves, nullptr, ctl.get(), &failure);
    if (out.error && failure.line > 0) out.failure_line = failure.line;
    out.fault = std::move(failure.fault);
  } catch (const RunInterrupted&) {
    out.stopped = true;
  }
  return out;
}

void Session::cancel() { control()->stop(); }

void Session::cancel_from_signal() noexcept {
  // No lock may be taken in a signal handler; the control is only replaced
  // by resume(), which a console host never calls.
  control_->stop_from_signal();
}

bool Session::cancelled() const { return control()->stopped(); }

void Session::resume() {
  auto fresh = std::make_shared<RunControl>();
  std::lock_guard lock(mutex_);
  fresh->set_observer(observer_);
  fresh->set_hook_listener(hook_listener_);
  control_ = std::move(fresh);
}

void Session::set_observer(StatementObserver* observer) {
  std::lock_guard lock(mutex_);
  observer_ = observer;
  control_->set_observer(observer);
}

void Session::set_hook_listener(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  hook_listener_ = listener;
  control_->set_hook_listener(std::move(listener));
}

std::shared_ptr<RunControl> Session::control() const {
  std::lock_guard lock(mutex_);
  return control_;
}

EnvPtr Session::env() const {
  std::lock_guard lock(mutex_);
  return env_;
}

ButtonListPtr Session::buttons() const {
  std::lock_guard lock(mutex_);
  return buttons_;
}

}  // namespace kiv
