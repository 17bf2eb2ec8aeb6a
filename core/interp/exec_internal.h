// The executor's internals: the state of one execution and the handlers of
// the statement kinds, grouped by concern (exec_flow.cpp: branches, loops and
// functions; exec_stage.cpp: objects, moves, popups, music; exec_host.cpp:
// input, keys, waits, random numbers, switches and libraries).
//
// Sharing: after a run, the environment and the button list are shared with
// the host's interface thread and other handlers. Variables lock themselves
// (Env::get/set); every other read or change of the environment's entries,
// and every change of a button record or of the button lists, happens under
// env->guard(), never held across a callback, a wait, an input or a key read.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/interp/exec.h"
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/libs/registry.h"

namespace kiv {

// A parameter's value from before a call bound it (nothing: it was undefined).
struct SavedParam {
  Sym name;
  uint32_t index;  // sym_index(name)
  std::optional<Value> old;
};

// A glide the program waits for: it starts when the wait after its move
// does, and the object arrives when that wait ends.
struct PendingGlide {
  ButtonPtr record;
  int64_t x = 0;
  int64_t y = 0;
  double seconds = 0;  // the wait's
};

// The function the last call found, for the call that repeats in a loop:
// the same name in the same table at the same version finds the same
// definition. Only a run whose environment is not shared uses it.
struct LastCall {
  const void* site = nullptr;  // the call's plan
  Sym name = nullptr;
  const FuncTable* table = nullptr;
  uint64_t version = 0;
  const Node* def = nullptr;
  const std::vector<Sym>* params = nullptr;
  const NodeList* body = nullptr;  // the definition's
  bool args_known = false;         // every argument of the call names a parameter
};

struct ExecCtx {
  EnvPtr env;
  OutputListPtr output;
  ButtonListPtr buttons;
  ButtonListPtr registry;  // the button list when the caller gave none
  MoveListPtr moves;
  PopupListPtr popups;
  RunControl* control;  // never null
  int call_depth = 0;
  int failure_line = -1;                 // of the statement whose message or failure ends the run, once known
  Fault failure_fault;                   // what that statement's message is about
  std::vector<SavedParam> saved_params;  // of the calls in progress, innermost last
  // By call site, so that calls nested in one another each find their own.
  std::array<LastCall, 64> last_calls{};
  std::optional<PendingGlide> glide;  // set by a smooth move, taken by the wait after it
};

// The statement loop and the statements of nearly every loop are kept
// together (hot), so their speed does not hang on where the rest of the
// code happens to fall.

// A statement list, with the pairing of a smooth move and the wait after it.
[[gnu::hot]] Message run_list(const NodeList& nodes, ExecCtx& ctx);
// One statement.
[[gnu::hot]] Message run_one(const NodePtr& node, ExecCtx& ctx);
// run_list, with a list of one statement (most loop and function bodies)
// run without the statement loop.
inline Message run_body(const NodeList& nodes, ExecCtx& ctx) {
  if (nodes.size() != 1 || !nodes[0]) return run_list(nodes, ctx);
  check_stack();
  return run_one(nodes[0], ctx);
}
// A child list that may be null.
extern const NodeList kNoStatements;
inline const NodeList& children(const NodeListPtr& list) { return list ? *list : kNoStatements; }

// The marks the executor writes into nodes; nodes are shared between
// handler threads, so these go through one lock.
void pair_smooth_move(Node& move, Node& wait, double seconds);
std::optional<double> move_duration(const Node& move);
bool wait_consumed(const Node& wait);

// The truth of a node's condition, or the message of its failure.
[[gnu::always_inline]] inline Message condition(const NodePlan& plan, const ExecCtx& ctx, bool& truth) {
  const Env& env = *ctx.env;
  Frame f(env, frame_registers(plan.registers), kivif_switch(env));
  const int t = evaluate_truth(*plan.expr, f);
  if (t < 0) [[unlikely]]
    return std::move(f.message);
  truth = t != 0;
  return std::nullopt;
}

// exec_flow.cpp
// The branch of an `if` that was taken, held while it runs (see exec_if).
Message run_branch_held(const Node& n, bool truth, ExecCtx& ctx);
// An `if`, inlined into the statement loop: most of its work is a call.
// A plug-in's statement in the branch may remove this node, and with it the
// branch, from the tree: once there can be one, the branch is held.
[[gnu::always_inline]] inline Message exec_if(const Node& n, ExecCtx& ctx) {
  const NodePlan& plan = plan_of(n);
  bool truth = false;
  KIV_TRY(condition(plan, ctx, truth));
  if (plugins_loaded()) [[unlikely]]
    return run_branch_held(n, truth, ctx);
  const NodeList* branch = truth ? plan.then_list : plan.else_list;
  return branch ? run_body(*branch, ctx) : std::nullopt;
}
[[gnu::hot]] Message exec_for_n(const Node& n, ExecCtx& ctx);
[[gnu::hot]] Message exec_for_c(const Node& n, ExecCtx& ctx);
Message exec_multi(const Node& n, ExecCtx& ctx);
Message exec_func_def(const NodePtr& n, ExecCtx& ctx);
[[gnu::hot]] Message exec_func_call(const Node& n, ExecCtx& ctx);

// exec_stage.cpp
Message exec_declaration(const Node& n, ExecCtx& ctx);
Message exec_visibility(const Node& n, bool hidden, ExecCtx& ctx);
Message exec_move(const NodePtr& n, ExecCtx& ctx);
Message exec_popup(const Node& n, ExecCtx& ctx);
Message exec_die_pop(ExecCtx& ctx);
Message exec_music(const Node& n, ExecCtx& ctx);
// The glide the wait `seconds` long, now beginning, plays; and its arrival
// once the wait is over (live hosts only).
void start_pending_glide(const PendingGlide& glide, double seconds, ExecCtx& ctx);
void land_glide(const PendingGlide& glide, ExecCtx& ctx);
// After library code, which may change objects without saying so and
// request smooth moves from `moves_before` on.
void report_library_changes(ExecCtx& ctx, size_t moves_before);
void report_objects(ExecCtx& ctx);

// exec_host.cpp
Message exec_input(const Node& n, ExecCtx& ctx);
Message exec_open_key(ExecCtx& ctx);
Message exec_key_read(const Node& n, ExecCtx& ctx);
Message exec_die_key(ExecCtx& ctx);
Message exec_wait(const Node& n, ExecCtx& ctx);
// A wait's seconds: its number, or its expression evaluated.
Message wait_seconds(const Node& n, ExecCtx& ctx, double& seconds);
Message exec_import_bm(ExecCtx& ctx);
Message exec_rand(const Node& n, ExecCtx& ctx);
Message exec_import_lib(const Node& n, ExecCtx& ctx);
Message exec_import_kivif(ExecCtx& ctx);
Message exec_botlight(const Value& value, ExecCtx& ctx);
Message exec_library(const NodePtr& n, ExecCtx& ctx);

// ---- One statement, inlined where the statements of a body run ----

// Every kind of statement, out of line (exec.cpp).
Message dispatch_any(const NodePtr& node, ExecCtx& ctx);
// The innermost statement that fails notes its line and its message's fault
// first; the statements around it (a loop, a call, a branch) then leave them
// as they are. A thrown failure is about nothing code tells apart.
void note_failure(ExecCtx& ctx, int line, bool thrown);

// `node` refers into the list being run, so it is read only until a
// statement could change that list.
[[gnu::always_inline]] inline Message dispatch(const NodePtr& node, ExecCtx& ctx) {
  const Node& n = *node;
  if (ctx.control->needs_attention()) [[unlikely]]
    ctx.control->attend(n.line, *ctx.env);
  // Whatever was noted before (a failure passed over, the observer's own
  // evaluations) is not this statement's.
  forget_noted_fault();
  // The commonest statements, ahead of the table: a branch the processor
  // predicts where a table's jump from the same spot to ever other kinds
  // would not be.
  if (n.kind == Kind::ASSIGN) return assign_planned(plan_of(n), *ctx.env);
  if (n.kind == Kind::FUNC_CALL) return exec_func_call(n, ctx);
  if (n.kind == Kind::IF) return exec_if(n, ctx);
  return dispatch_any(node, ctx);
}

// One statement, noting its line when it ends the run. The line is read
// before the statement runs, which may remove the node from its list.
[[gnu::always_inline]] inline Message run_noting_line(const NodePtr& node, ExecCtx& ctx) {
  const int line = node->line;
  try {
    Message m = dispatch(node, ctx);
    if (m) [[unlikely]]
      note_failure(ctx, line, false);
    return m;
  } catch (...) {
    note_failure(ctx, line, true);
    throw;
  }
}

// run_body with a lone statement run in place, for the rounds of a loop and
// the body of a call (most often one statement); the caller checks the
// stack once before (for a loop: it is as deep in every round).
[[gnu::always_inline]] inline Message run_round_here(const NodeList& nodes, ExecCtx& ctx) {
  if (nodes.size() != 1 || !nodes[0]) return run_list(nodes, ctx);
  return run_noting_line(nodes[0], ctx);
}

}  // namespace kiv
