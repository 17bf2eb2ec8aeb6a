// Statement lists and the dispatch on a statement's kind.
#include <mutex>

#include "core/interp/exec_internal.h"
#include "core/interp/statements.h"
#include "core/model/fields.h"

namespace kiv {

namespace {

std::mutex& marks_lock() {
  static std::mutex m;
  return m;
}

bool pairs_with_next(const Node& node, const NodeList& nodes, size_t i) {
  return node.kind == Kind::MOVE && node.smooth().value_or(false) && i + 1 < nodes.size() && nodes[i + 1] &&
         nodes[i + 1]->kind == Kind::WAIT;
}

}  // namespace

void pair_smooth_move(Node& move, Node& wait, double seconds) {
  std::lock_guard lock(marks_lock());
  move.set_duration(seconds);
  wait.set_consumed(true);
  // A plug-in's own value for these fields would hide what the run decided.
  drop_kept_value(move, "duration");
  drop_kept_value(wait, "consumed");
}

std::optional<double> move_duration(const Node& move) {
  std::lock_guard lock(marks_lock());
  return move.duration();
}

bool wait_consumed(const Node& wait) {
  std::lock_guard lock(marks_lock());
  return wait.consumed().value_or(false);
}

constinit const NodeList kNoStatements;

namespace {

// Loops, `#` lines, moves and library statements run other statements or a
// library's code, which may remove this very node from its list: the node is
// taken by value so that it lives until its statement is done.
Message run_holding(const NodePtr node, ExecCtx& ctx) {
  const Node& n = *node;
  switch (n.kind) {
    case Kind::FOR_N: return exec_for_n(n, ctx);
    case Kind::FOR_C: return exec_for_c(n, ctx);
    case Kind::MULTI: return exec_multi(n, ctx);
    case Kind::MOVE: return exec_move(node, ctx);
    default: return exec_library(node, ctx);
  }
}

}  // namespace

// Every kind of statement. Out of line: the statement loop keeps only the
// commonest ones, and with them a stack frame of their size.
Message dispatch_any(const NodePtr& node, ExecCtx& ctx) {
  const Node& n = *node;
  switch (n.kind) {
    case Kind::ASSIGN: return assign_planned(plan_of(n), *ctx.env);
    case Kind::PRINT:
    case Kind::PRINT_C: return exec_print(n, *ctx.env, *ctx.output);
    case Kind::IF: return exec_if(n, ctx);
    case Kind::FUNC_DEF: return exec_func_def(node, ctx);
    case Kind::FUNC_CALL: return exec_func_call(n, ctx);
    case Kind::BUTTON:
    case Kind::ITEM: return exec_declaration(n, ctx);
    case Kind::HIDE: return exec_visibility(n, true, ctx);
    case Kind::SHOW: return exec_visibility(n, false, ctx);
    case Kind::POPUP: return exec_popup(n, ctx);
    case Kind::DIE_POP: return exec_die_pop(ctx);
    case Kind::MUSIC: return exec_music(n, ctx);
    case Kind::BM_RAND: return exec_rand(n, ctx);
    case Kind::INPUT: return exec_input(n, ctx);
    case Kind::OPEN_KEY: return exec_open_key(ctx);
    case Kind::KEY_READ: return exec_key_read(n, ctx);
    case Kind::DIE_KEY: return exec_die_key(ctx);
    case Kind::WAIT: return exec_wait(n, ctx);
    case Kind::IMPORT_LIB: return exec_import_lib(n, ctx);
    case Kind::IMPORT_KIVIF: return exec_import_kivif(ctx);
    case Kind::IMPORT_BM: return exec_import_bm(ctx);
    case Kind::IMPORT_BOTLIGHT: return exec_botlight(Value(int64_t{1}), ctx);
    case Kind::BOTLIGHT: return exec_botlight(n.value().value_or(Value(int64_t{0})), ctx);
    // Their effect is the parser's permission to use other statements.
    case Kind::TOUCH:
    case Kind::IMPORT_SM:
    case Kind::IMPORT_POP:
    case Kind::IMPORT_KIVKEY: return std::nullopt;
    default: return run_holding(node, ctx);
  }
}

// The innermost statement that fails notes its line and its message's fault
// first; the statements around it (a loop, a call, a branch) then leave them
// as they are. A thrown failure is about nothing code tells apart.
void note_failure(ExecCtx& ctx, int line, bool thrown) {
  if (ctx.failure_line >= 0) return;
  ctx.failure_line = line;
  ctx.failure_fault = thrown ? Fault{} : take_noted_fault();
}

// By index: a library may change the list it runs in. The statement is not
// held here; those whose execution can reach a library's code hold
// themselves (run_holding, exec_if).
Message run_list(const NodeList& nodes, ExecCtx& ctx) {
  check_stack();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodePtr& node = nodes[i];
    if (!node) continue;
    if (pairs_with_next(*node, nodes, i)) {
      // A wait whose seconds cannot be had is left to say why when it runs.
      double seconds = 0;
      if (!wait_seconds(*nodes[i + 1], ctx, seconds)) pair_smooth_move(*node, *nodes[i + 1], seconds);
    }
    KIV_TRY(run_noting_line(node, ctx));
  }
  return std::nullopt;
}

Message run_one(const NodePtr& node, ExecCtx& ctx) { return run_noting_line(node, ctx); }

Message run_nodes(const NodeList& statements, const EnvPtr& env, const OutputListPtr& output,
                  const ButtonListPtr& buttons, ButtonListPtr registry, MoveListPtr moves, PopupListPtr popups,
                  RunControl* control, FailurePoint* failure) {
  static RunControl idle;
  ExecCtx ctx;
  ctx.control = control ? control : &idle;
  ctx.env = env ? env : std::make_shared<Env>();
  ctx.output = output ? output : std::make_shared<OutputList>();
  ctx.buttons = buttons ? buttons : std::make_shared<ButtonList>();
  ctx.registry = registry ? std::move(registry) : ctx.buttons;
  ctx.moves = moves ? std::move(moves) : std::make_shared<MoveList>();
  ctx.popups = popups ? std::move(popups) : std::make_shared<PopupList>();
  // Copied out however the list ends, a thrown failure included.
  struct FailureOut {
    ExecCtx& ctx;
    FailurePoint* out;
    ~FailureOut() {
      if (out && ctx.failure_line >= 0) *out = {ctx.failure_line, std::move(ctx.failure_fault)};
    }
  } copy_out{ctx, failure};
  return run_list(statements, ctx);
}

Message run_nodes(const NodePtr& statement, const EnvPtr& env, const OutputListPtr& output,
                  const ButtonListPtr& buttons, ButtonListPtr registry, MoveListPtr moves, PopupListPtr popups) {
  NodeList one;
  if (statement) one.push_back(statement);
  return run_nodes(one, env, output, buttons, std::move(registry), std::move(moves), std::move(popups));
}

}  // namespace kiv
