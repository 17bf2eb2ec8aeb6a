// Branches, loops and functions.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/interp/exec_internal.h"
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/model/errors.h"

namespace kiv {

namespace {

constexpr int64_t kMaxRounds = 10000;

EvalResult evaluate_in(const SubExpr& e, const ExecCtx& ctx) { return evaluate(e, *ctx.env, kivif_switch(*ctx.env)); }

// The rounds of a counted loop, or the message that refuses it.
Message loop_count(const Node& n, const ExecCtx& ctx, int64_t& count) {
  count = 0;
  if (n.count) {
    count = *n.count;
  } else if (n.count_ref) {
    EvalResult r = evaluate_in(*plan_of(n).expr, ctx);
    if (!r.ok()) return r.message;
    if (!r.value.is_number()) return "for(" + *n.count_ref + ") 不是数字，没法按次数循环";
    count = r.value.is_whole() ? r.value.to_whole() : truncate_to_whole(r.value.as_decimal());
    count = std::max<int64_t>(count, 0);
  }
  if (count > kMaxRounds)
    return err(ERR_LOOP, "for(" + std::to_string(count) + ") 超过 10000 次上限，请用 10000 以内的次数");
  return std::nullopt;
}

std::string params_text(const std::vector<std::string>& params) {
  if (params.empty()) return "无";
  std::string out = "[";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i) out += ", ";
    out += quote_text(params[i]);
  }
  return out + "]";
}

// Puts back the parameters a call bound, newest first, however the call ends.
class Rebinder {
 public:
  explicit Rebinder(Env& env) : env_(env) {}
  ~Rebinder() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) env_.set(it->first, std::move(*it->second));
      else env_.erase(it->first);
    }
  }
  Rebinder(const Rebinder&) = delete;
  Rebinder& operator=(const Rebinder&) = delete;
  void bind(Sym name, Value v) {
    Value old;
    std::optional<Value> had;
    if (env_.get(name, old)) had = std::move(old);
    saved_.emplace_back(name, std::move(had));
    env_.set(name, std::move(v));
  }
  // The bindings made so far stay.
  void keep() { saved_.clear(); }

 private:
  Env& env_;
  std::vector<std::pair<Sym, std::optional<Value>>> saved_;
};

class CallDepth {
 public:
  explicit CallDepth(int& depth) : depth_(depth) {
    if (depth_ >= kMaxCallDepth)
      throw RuntimeFailure("函数调用嵌套超过 " + std::to_string(kMaxCallDepth) + " 层（递归太深）");
    ++depth_;
  }
  ~CallDepth() { --depth_; }
  CallDepth(const CallDepth&) = delete;
  CallDepth& operator=(const CallDepth&) = delete;

 private:
  int& depth_;
};

NodePtr find_function(const Env& env, const std::string& name) {
  auto g = env.guard();
  if (!env.func_table) return nullptr;
  const auto it = env.func_table->find(name);
  return it == env.func_table->end() ? nullptr : it->second;
}

}  // namespace

Message exec_if(const Node& n, ExecCtx& ctx) {
  EvalResult c = evaluate_in(*plan_of(n).expr, ctx);
  if (!c.ok()) return c.message;
  return run_list(children(truthy(c.value) ? n.body : n.else_body), ctx);
}

Message exec_for_n(const Node& n, ExecCtx& ctx) {
  int64_t count = 0;
  KIV_TRY(loop_count(n, ctx, count));
  const NodeList& body = children(n.body);
  for (int64_t i = 0; i < count; ++i) KIV_TRY(run_list(body, ctx));
  return std::nullopt;
}

// Repeats the body until the condition holds: at most 10000 rounds, with the
// condition checked once more after the last.
Message exec_for_c(const Node& n, ExecCtx& ctx) {
  const SubExpr& cond = *plan_of(n).expr;
  const NodeList& body = children(n.body);
  for (int64_t round = 0;; ++round) {
    EvalResult c = evaluate_in(cond, ctx);
    if (!c.ok()) return c.message;
    if (truthy(c.value)) return std::nullopt;
    if (round == kMaxRounds) return err(ERR_LOOP, "条件循环超过 10000 次自动停止（条件可能永远不成立）");
    KIV_TRY(run_list(body, ctx));
  }
}

// The statements of one `#`-joined line, one by one: no move-wait pairing.
Message exec_multi(const Node& n, ExecCtx& ctx) {
  for (const NodePtr& child : children(n.body))
    if (child) KIV_TRY(run_one(child, ctx));
  return std::nullopt;
}

Message exec_func_def(const NodePtr& n, ExecCtx& ctx) {
  Env& env = *ctx.env;
  auto g = env.guard();
  if (!env.func_table) env.func_table = std::make_shared<FuncTable>();
  (*env.func_table)[n->name.value_or("")] = n;
  return std::nullopt;
}

// Parameters are ordinary variables bound for the duration of the call;
// whatever else the body assigns stays assigned.
Message exec_func_call(const Node& n, ExecCtx& ctx) {
  const std::string name = n.name.value_or("");
  const NodePtr def = find_function(*ctx.env, name);
  if (!def) return err(ERR_ENTITY, "找不到自定义函数 '" + name + "'（请先 /def/ 定义它）");
  CallDepth depth(ctx.call_depth);
  static const std::vector<std::string> kNoParams;
  const std::vector<std::string>& params = def->params ? *def->params : kNoParams;
  Rebinder bound(*ctx.env);
  for (const ArgPlan& arg : plan_of(n).args) {
    if (std::find(params.begin(), params.end(), arg.param) == params.end()) {
      bound.keep();
      return err(ERR_ARG, "函数 '" + name + "' 没有参数 '" + arg.param + "'（可用参数: " + params_text(params) + "）");
    }
    EvalResult v = evaluate_in(*arg.expr, ctx);
    if (!v.ok()) {
      bound.keep();
      return err(ERR_ARG, "函数 '" + name + "' 参数 " + arg.param + " 求值失败: " + *v.message);
    }
    bound.bind(arg.name, std::move(v.value));
  }
  return run_list(children(def->body), ctx);
}

}  // namespace kiv
