// Statements that talk to the host or the console: input, keys, waits, and
// the switches and libraries of the environment.
#include <algorithm>
#include <utility>

#include "core/interp/code.h"
#include "core/interp/console_io.h"
#include "core/interp/exec_internal.h"
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/interp/random.h"
#include "core/libs/registry.h"
#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/model/text.h"

namespace kiv {

namespace {

constexpr double kMaxWaitSeconds = 3600;

// A bound is the variable of that name when one exists, else the text read
// as a whole number; one written as a whole number is read once, when the
// statement's plan is made.
bool random_bound(const std::optional<int64_t>& whole, FieldRef<std::string> written, Sym name, const Env& env,
                  int64_t& out) {
  if (whole) {
    out = *whole;
    return true;
  }
  Value v;
  if (env.get(name, v)) {
    if (!v.is_number()) return false;
    out = v.is_whole() ? v.to_whole() : truncate_to_whole(v.as_decimal());
    return true;
  }
  const std::optional<int64_t> i = text::parse_int(text::trim(written.value_or("")));
  if (!i) return false;
  out = *i;
  return true;
}

}  // namespace

// A failure of the input callback, like the end of console input, gives "".
Message exec_input(const Node& n, ExecCtx& ctx) {
  Env& env = *ctx.env;
  const std::string prompt = n.prompt().value_or("");
  std::string answer;
  if (env.callbacks.input) {
    try {
      answer = env.callbacks.input(prompt);
    } catch (...) {
      answer.clear();
    }
  } else {
    answer = read_input_line(stdout, prompt);
  }
  // An answer that arrives after a stop is dropped with the run.
  ctx.control->throw_if_stopped();
  env.set(plan_of(n).name, Value(std::move(answer)));
  return std::nullopt;
}

// Key callbacks are not guarded: their failures end the run.
Message exec_open_key(ExecCtx& ctx) {
  Env& env = *ctx.env;
  {
    auto g = env.guard();
    if (env.key_open.value_or(false)) return std::nullopt;
    env.key_open = true;
    env.key_buf = "";
  }
  if (env.callbacks.key_start) env.callbacks.key_start();
  return std::nullopt;
}

Message exec_key_read(const Node& n, ExecCtx& ctx) {
  Env& env = *ctx.env;
  std::string keys;
  if (env.callbacks.key_read) {
    keys = env.callbacks.key_read();
    ctx.control->throw_if_stopped();
  } else {
    auto g = env.guard();
    keys = env.key_buf.value_or("");
  }
  env.set(plan_of(n).name, Value(std::move(keys)));
  auto g = env.guard();
  env.key_buf = "";
  return std::nullopt;
}

// Stops capture even when it was never opened.
Message exec_die_key(ExecCtx& ctx) {
  Env& env = *ctx.env;
  {
    auto g = env.guard();
    env.key_open = false;
    env.key_buf = "";
  }
  if (env.callbacks.key_stop) env.callbacks.key_stop();
  return std::nullopt;
}

// A wait consumed by the smooth move before it neither pauses nor is checked.
// A wait that follows a smooth move gave that move its duration and is no
// wait of its own: the run goes on at once, and the host plays the glide.
// A host that plays the stage live plays it during this very wait instead,
// so the program waits for the glide in real time and finds the object
// arrived.
Message wait_seconds(const Node& n, ExecCtx& ctx, double& seconds) {
  seconds = n.seconds().value_or(0.0);
  if (n.seconds() || !n.expr()) return std::nullopt;
  const NodePlan& plan = plan_of(n);
  Frame f(*ctx.env, frame_registers(plan.registers), kivif_switch(*ctx.env));
  Num num;
  switch (evaluate_number(*plan.expr, f, num)) {
    case NumState::Failed: return std::move(f.message);
    case NumState::NotNumber: return msg::wait_not_number(*n.expr());
    case NumState::Ok: break;
  }
  seconds = std::max(0.0, num.real());
  return std::nullopt;
}

Message exec_wait(const Node& n, ExecCtx& ctx) {
  if (wait_consumed(n)) {
    if (const std::optional<PendingGlide> glide = std::exchange(ctx.glide, std::nullopt)) {
      // No glide outlasts the longest wait the language allows.
      const double glide_seconds = std::min(glide->seconds, kMaxWaitSeconds);
      start_pending_glide(*glide, glide_seconds, ctx);
      ctx.control->sleep_for(glide_seconds);
      land_glide(*glide, ctx);
    }
    return std::nullopt;
  }
  double seconds = 0;
  KIV_TRY(wait_seconds(n, ctx, seconds));
  if (seconds > kMaxWaitSeconds)
    return err(ERR_LOOP, "wait(" + display_decimal(seconds) + ") 超过 3600 秒上限，请用 3600 以内的秒数");
  ctx.control->sleep_for(seconds);
  return std::nullopt;
}

Message exec_rand(const Node& n, ExecCtx& ctx) {
  const NodePlan& plan = plan_of(n);
  int64_t lo = 0, hi = 0;
  if (!random_bound(plan.lo_whole, n.lo(), plan.lo, *ctx.env, lo) ||
      !random_bound(plan.hi_whole, n.hi(), plan.hi, *ctx.env, hi))
    return msg::random_range_not_number();
  ctx.env->set_whole(plan.name, random_whole(lo, hi));
  return std::nullopt;
}

Message exec_import_lib(const Node& n, ExecCtx& ctx) {
  if (n.lib_name().value_or("") != "xym") return std::nullopt;
  auto g = ctx.env->guard();
  ctx.env->xym = true;
  return std::nullopt;
}

Message exec_import_bm(ExecCtx& ctx) {
  auto g = ctx.env->guard();
  ctx.env->bm = true;
  return std::nullopt;
}

Message exec_import_kivif(ExecCtx& ctx) {
  auto g = ctx.env->guard();
  ctx.env->kivif = true;
  return std::nullopt;
}

Message exec_botlight(const Value& value, ExecCtx& ctx) {
  static const Sym botlight = intern("botlight");
  ctx.env->set(botlight, value);
  return std::nullopt;
}

// Library failures are not caught here: they end the run.
Message exec_library(const NodePtr& n, ExecCtx& ctx) {
  if (!n->lib()) return std::nullopt;
  const LibEntryPtr lib = get_lib(*n->lib());
  if (!lib || !lib->executor) return std::nullopt;
  const size_t before = ctx.moves->size();
  Message m = lib->executor(n, ctx.env, ctx.registry, ctx.moves, ctx.output);
  // The built-in xym reports its own moves.
  if (*n->lib() != "xym") report_library_changes(ctx, before);
  return m;
}

}  // namespace kiv
