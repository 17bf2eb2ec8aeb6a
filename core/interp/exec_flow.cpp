// Branches, loops and functions.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/interp/code.h"
#include "core/interp/code_ops.h"
#include "core/interp/exec_internal.h"
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/libs/registry.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

constexpr int64_t kMaxRounds = 10000;

// The rounds of a counted loop, or the message that refuses it.
Message loop_count(const Node& n, const ExecCtx& ctx, int64_t& count) {
  count = 0;
  if (n.count()) {
    count = *n.count();
  } else if (n.count_ref()) {
    const NodePlan& plan = plan_of(n);
    Frame f(*ctx.env, frame_registers(plan.registers), kivif_switch(*ctx.env));
    Num num;
    switch (evaluate_number(*plan.expr, f, num)) {
      case NumState::Failed: return std::move(f.message);
      case NumState::NotNumber: return "for(" + *n.count_ref() + ") 不是数字，没法按次数循环";
      case NumState::Ok: break;
    }
    count = num.whole ? num.i : truncate_to_whole(num.d);
    count = std::max<int64_t>(count, 0);
  }
  if (count > kMaxRounds)
    return err(ERR_LOOP, "for(" + std::to_string(count) + ") 超过 10000 次上限，请用 10000 以内的次数");
  return std::nullopt;
}

std::string params_text(const std::optional<std::vector<std::string>>& given) {
  static const std::vector<std::string> kNoParams;
  const std::vector<std::string>& params = given ? *given : kNoParams;
  if (params.empty()) return "无";
  std::string out = "[";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i) out += ", ";
    out += quote_text(params[i]);
  }
  return out + "]";
}

// Puts back the parameters a call bound, newest first, however the call
// ends. The saved values live on the execution's one stack, which nested
// calls share, so a call allocates nothing once the stack has grown.
class Rebinder {
 public:
  Rebinder(Env& env, std::vector<SavedParam>& stack) : env_(env), stack_(stack), base_(stack.size()) {}
  [[gnu::always_inline]] ~Rebinder() {
    // Putting a value back never moves the stack, so its end is found once.
    const auto base = stack_.begin() + static_cast<std::ptrdiff_t>(base_);
    while (stack_.end() != base) {
      restore(stack_.back());
      stack_.pop_back();
    }
  }
  Rebinder(const Rebinder&) = delete;
  Rebinder& operator=(const Rebinder&) = delete;
  void bind(const ArgPlan& arg, Value&& v) {
    SavedParam& saved = stack_.emplace_back();
    saved.name = arg.name;
    saved.index = arg.index;
    env_.exchange(arg.name, std::move(v), saved.old);
  }
  void bind_copy(const ArgPlan& arg, const Value& v) {
    SavedParam& saved = stack_.emplace_back();
    saved.name = arg.name;
    saved.index = arg.index;
    env_.exchange_copy(arg.name, arg.index, v, saved.old);
  }
  void bind_whole(const ArgPlan& arg, int64_t v) {
    SavedParam& saved = stack_.emplace_back();
    saved.name = arg.name;
    saved.index = arg.index;
    env_.exchange_whole(arg.name, arg.index, v, saved.old);
  }
  // The bindings made so far stay.
  void keep() { stack_.resize(base_); }

 private:
  // A whole number, the usual argument, goes back in place.
  [[gnu::always_inline]] void restore(SavedParam& saved) {
    if (!saved.old)
      env_.erase(saved.name, saved.index);
    else if (saved.old->is_int())
      env_.set_whole(saved.name, saved.old->as_int());
    else
      env_.set(saved.name, std::move(*saved.old));
  }

  Env& env_;
  std::vector<SavedParam>& stack_;
  const size_t base_;
};

class CallDepth {
 public:
  explicit CallDepth(int& depth) : depth_(depth) {
    if (depth_ >= kMaxCallDepth) [[unlikely]]
      too_deep();
    ++depth_;
  }
  ~CallDepth() { --depth_; }
  CallDepth(const CallDepth&) = delete;
  CallDepth& operator=(const CallDepth&) = delete;

 private:
  [[noreturn, gnu::cold, gnu::noinline]] static void too_deep() {
    throw RuntimeFailure("函数调用嵌套超过 " + std::to_string(kMaxCallDepth) + " 层（递归太深）");
  }
  int& depth_;
};

// A function has a handful of parameters: a plain scan beats std::find's
// unrolled one.
bool has_parameter(const std::vector<Sym>& known, Sym name) {
  for (Sym k : known)
    if (k == name) return true;
  return false;
}

// An argument the function has no parameter for: out of the way of the call.
[[gnu::cold, gnu::noinline]] Message unknown_parameter(const std::string& name, const ArgPlan& arg, const Node& def) {
  return err(ERR_ARG,
             "函数 '" + name + "' 没有参数 '" + arg.param + "'（可用参数: " + params_text(def.params()) + "）");
}

[[gnu::cold, gnu::noinline]] Message argument_failed(const std::string& name, const ArgPlan& arg, Frame& f) {
  return err(ERR_ARG, "函数 '" + name + "' 参数 " + arg.param + " 求值失败: " + *f.message);
}

const Node* find_function(const Env& env, Sym name) {
  auto g = env.guard();
  return env.func_table ? env.func_table->find(name) : nullptr;
}

}  // namespace

Message run_branch_held(const Node& n, bool truth, ExecCtx& ctx) {
  const NodeListPtr* branch = truth ? n.body_if() : n.else_body_if();
  if (!branch || !*branch || (*branch)->empty()) return std::nullopt;
  const NodeListPtr held = *branch;
  return run_body(*held, ctx);
}

Message exec_for_n(const Node& n, ExecCtx& ctx) {
  int64_t count = 0;
  KIV_TRY(loop_count(n, ctx, count));
  const NodeList& body = n.body();
  if (count > 0) check_stack();
  for (int64_t i = 0; i < count; ++i) KIV_TRY(run_round_here(body, ctx));
  return std::nullopt;
}

// Repeats the body until the condition holds: at most 10000 rounds, with the
// condition checked once more after the last.
Message exec_for_c(const Node& n, ExecCtx& ctx) {
  const NodePlan& cond = plan_of(n);
  const NodeList& body = n.body();
  check_stack();
  for (int64_t round = 0;; ++round) {
    bool truth = false;
    KIV_TRY(condition(cond, ctx, truth));
    if (truth) return std::nullopt;
    if (round == kMaxRounds) return err(ERR_LOOP, "条件循环超过 10000 次自动停止（条件可能永远不成立）");
    KIV_TRY(run_round_here(body, ctx));
  }
}

// The statements of one `#`-joined line, one by one: no move-wait pairing.
Message exec_multi(const Node& n, ExecCtx& ctx) {
  for (const NodePtr& child : n.body())
    if (child) KIV_TRY(run_one(child, ctx));
  return std::nullopt;
}

Message exec_func_def(const NodePtr& n, ExecCtx& ctx) {
  Env& env = *ctx.env;
  auto g = env.guard();
  if (!env.func_table) env.func_table = std::make_shared<FuncTable>();
  env.func_table->define(plan_of(*n).name, n);
  return std::nullopt;
}

// Parameters are ordinary variables bound for the duration of the call;
// whatever else the body assigns stays assigned.
Message exec_func_call(const Node& n, ExecCtx& ctx) {
  const NodePlan& call = plan_of(n);
  const std::string& name = *call.name;
  // The table keeps a definition replaced meanwhile.
  LastCall& last = ctx.last_calls[(reinterpret_cast<uintptr_t>(&call) >> 4) % ctx.last_calls.size()];
  const FuncTable* table = ctx.env->state_lock ? nullptr : ctx.env->func_table.get();
  if (!table || last.site != &call || last.table != table || last.version != table->version()) {
    const Node* found = find_function(*ctx.env, call.name);
    if (!found) [[unlikely]]
      return noted(err(ERR_ENTITY, msg::undefined_function(name)));
    const std::vector<Sym>& params = plan_of(*found).params;
    const bool known = std::all_of(call.args.begin(), call.args.end(),
                                   [&params](const ArgPlan& a) { return has_parameter(params, a.name); });
    last = {&call, call.name, table, table ? table->version() : 0, found, &params, &found->body(), known};
  }
  // Nested calls may take the same entry: what this call needs is read now.
  const NodeList& body = *last.body;
  CallDepth depth(ctx.call_depth);
  Rebinder bound(*ctx.env, ctx.saved_params);
  if (!call.args.empty()) {
    const Node* def = last.def;
    const std::vector<Sym>& known = *last.params;
    const bool args_known = last.args_known;
    Frame f(*ctx.env, frame_registers(call.registers), kivif_switch(*ctx.env));
    for (const ArgPlan& arg : call.args) {
      if (!args_known && !has_parameter(known, arg.name)) [[unlikely]] {
        bound.keep();
        return unknown_parameter(name, arg, *def);
      }
      if (arg.literal) {
        bound.bind_copy(arg, *arg.literal);
        continue;
      }
      // A computed number is bound as it is, without a value in between.
      if (arg.numeric) {
        Num num;
        const NumState s = ops::number_in_place(arg.expr->root(), f, num);
        if (s == NumState::Ok) [[likely]] {
          if (num.whole)
            bound.bind_whole(arg, num.i);
          else
            bound.bind(arg, Value(num.d));
          continue;
        }
        if (s == NumState::Failed) {
          bound.keep();
          return argument_failed(name, arg, f);
        }
      }
      // A variable passed as it is, the other usual argument, is read in place.
      const Code& root = arg.expr->root();
      const Value* v = root.value == ops::var_value && f.plain ? f.env.vars().find_at(root.slot) : nullptr;
      if (!v) v = root.value(root, f);
      if (!v) [[unlikely]] {
        bound.keep();
        return argument_failed(name, arg, f);
      }
      bound.bind_copy(arg, *v);
    }
  }
  // From here on `n` is not read: the body may remove it from the tree.
  check_stack();
  return run_round_here(body, ctx);
}

}  // namespace kiv
