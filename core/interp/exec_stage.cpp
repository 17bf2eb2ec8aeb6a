// Stage objects, moves, popups and music.
#include "core/interp/code.h"
#include "core/interp/exec_internal.h"
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/interp/statements.h"
#include "core/libs/registry.h"
#include "core/model/coords.h"
#include "core/model/declaration_record.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

bool live(const ExecCtx& ctx) { return static_cast<bool>(ctx.env->callbacks.stage); }

}  // namespace

// Every execution appends a new record, even under a name already used.
Message exec_declaration(const Node& n, ExecCtx& ctx) {
  auto made = record_from_declaration(n);
  if (auto* problem = std::get_if<std::string>(&made)) return std::move(*problem);
  ButtonPtr rec = std::get<ButtonPtr>(std::move(made));
  std::optional<ButtonRecord> look;
  if (live(ctx)) look = *rec;
  {
    auto g = ctx.env->guard();
    ctx.buttons->push_back(rec);
    if (ctx.registry != ctx.buttons) ctx.registry->push_back(rec);
  }
  if (!look) return std::nullopt;
  const std::optional<Sym> caption = look->text_kind == "var" ? std::optional(intern(look->text)) : std::nullopt;
  ctx.env->report_stage(stage_event::Declare{rec, std::move(*look)});
  if (caption) ctx.env->watch(*caption);
  return std::nullopt;
}

Message exec_visibility(const Node& n, bool hidden, ExecCtx& ctx) {
  const std::string target = n.target().value_or("");
  ButtonPtr rec;
  {
    auto g = ctx.env->guard();
    rec = find_button(*ctx.registry, target);
    if (rec) rec->hidden = hidden;
  }
  if (rec) {
    ctx.env->report_stage(stage_event::Visibility{std::move(rec), hidden});
    return std::nullopt;
  }
  if (hidden) return err(ERR_ENTITY, msg::hide_unknown(target));
  return err(ERR_GHOST, msg::show_unknown(target));
}

namespace {

// A move's target: a number as written, or its expression's value truncated
// to a whole number. A name that is no variable, or a value that is no
// number, puts the object at 0, as it always has.
Message target(const std::optional<Coord>& written, const Compiled* expr, const NodePlan& plan, ExecCtx& ctx,
               int64_t& out) {
  out = 0;
  if (!written) return std::nullopt;
  if (const auto* i = std::get_if<int64_t>(&*written)) {
    out = *i;
    return std::nullopt;
  }
  if (!expr) {
    out = parse_coord(*written, ctx.env.get());
    return std::nullopt;
  }
  Frame f(*ctx.env, frame_registers(plan.registers), kivif_switch(*ctx.env));
  Num n;
  switch (evaluate_number(*expr, f, n)) {
    case NumState::Ok: out = n.whole ? n.i : truncate_to_whole(n.d); return std::nullopt;
    case NumState::NotNumber: {
      // A text that reads as a number, as an input gives it.
      const Value* v = evaluate(*expr, f);
      if (const std::optional<double> d = v ? numeric_value(*v) : std::nullopt) out = truncate_to_whole(*d);
      return std::nullopt;
    }
    case NumState::Failed: break;
  }
  if (f.undefined && expr->variable()) {
    forget_noted_fault();
    return std::nullopt;
  }
  return std::move(f.message);
}

void place(const ButtonPtr& rec, int64_t x, int64_t y, const Env& env) {
  auto g = env.guard();
  rec->x = Value(x);
  rec->y = Value(y);
}

// A glide the program does not wait for: for the program the object is at
// its target at once, while the stage plays the glide.
void glide_at_once(const ButtonPtr& rec, int64_t x, int64_t y, ExecCtx& ctx) {
  place(rec, x, y, *ctx.env);
  ctx.env->report_stage(stage_event::Glide{rec, x, y, std::nullopt, StageClock::now()});
}

}  // namespace

// An instant move changes the record. A smooth one is requested in the move
// list; a live host also sees it glide: during the wait after it, when
// there is one, or at once (the record is then at its target for the
// program, while the stage plays the short glide).
Message exec_move(const NodePtr& node, ExecCtx& ctx) {
  if (LibEntryPtr lib = get_lib("move"); lib && lib->executor) {
    const size_t before = ctx.moves->size();
    Message m = lib->executor(node, ctx.env, ctx.registry, ctx.moves, nullptr);
    report_library_changes(ctx, before);
    return m;
  }
  const Node& n = *node;
  const NodePlan& plan = plan_of(n);
  int64_t x = 0, y = 0;
  KIV_TRY(target(n.x(), plan.x.get(), plan, ctx, x));
  KIV_TRY(target(n.y(), plan.y.get(), plan, ctx, y));
  x = clamp(x, X_MIN, X_MAX);
  y = clamp(y, Y_MIN, Y_MAX);
  const std::string name = n.name().value_or("");
  ButtonPtr rec;
  {
    auto g = ctx.env->guard();
    rec = find_button(*ctx.registry, name);
  }
  if (!rec) return err(ERR_ENTITY, msg::move_unknown_button(name));
  if (!n.smooth().value_or(false)) {
    place(rec, x, y, *ctx.env);
    ctx.env->report_stage(stage_event::Place{std::move(rec), x, y});
    return std::nullopt;
  }
  const std::optional<double> duration = move_duration(n);
  ctx.moves->push_back({name, x, y, true, duration});
  if (!live(ctx)) return std::nullopt;
  if (duration) {
    ctx.glide = PendingGlide{std::move(rec), x, y, *duration};
    return std::nullopt;
  }
  glide_at_once(rec, x, y, ctx);
  return std::nullopt;
}

void start_pending_glide(const PendingGlide& g, double seconds, ExecCtx& ctx) {
  ctx.env->report_stage(stage_event::Glide{g.record, g.x, g.y, seconds, StageClock::now()});
}

void land_glide(const PendingGlide& glide, ExecCtx& ctx) {
  place(glide.record, glide.x, glide.y, *ctx.env);
  ctx.env->report_stage(stage_event::Place{glide.record, glide.x, glide.y});
}

// Library code changes objects itself and only requests smooth moves: the
// stage gets the objects as they now stand, and the requested glides, as
// the built-in moves give them.
void report_library_changes(ExecCtx& ctx, size_t moves_before) {
  if (!live(ctx)) return;
  report_objects(ctx);
  for (size_t i = moves_before; i < ctx.moves->size(); ++i) {
    const MoveRecord m = (*ctx.moves)[i];
    if (!m.smooth) continue;
    ButtonPtr rec;
    {
      auto g = ctx.env->guard();
      rec = find_button(*ctx.registry, m.name);
    }
    if (!rec) continue;
    if (m.duration)
      ctx.glide = PendingGlide{std::move(rec), m.x, m.y, *m.duration};
    else
      glide_at_once(rec, m.x, m.y, ctx);
  }
}

void report_objects(ExecCtx& ctx) {
  if (!live(ctx)) return;
  stage_event::Refresh now;
  {
    auto g = ctx.env->guard();
    now.objects.reserve(ctx.registry->size());
    for (const ButtonPtr& b : *ctx.registry)
      if (b) now.objects.emplace_back(b, *b);
  }
  ctx.env->report_stage(std::move(now));
}

// The record gets a new description sharing the node's lines and buttons.
Message exec_popup(const Node& n, ExecCtx& ctx) {
  auto spec = n.spec() ? std::make_shared<PopupSpec>(*n.spec()) : std::make_shared<PopupSpec>();
  ctx.popups->push_back({"open", spec});
  ctx.env->report_stage(stage_event::Popup{{"open", std::move(spec)}});
  return std::nullopt;
}

Message exec_die_pop(ExecCtx& ctx) {
  ctx.popups->push_back({"die", nullptr});
  ctx.env->report_stage(stage_event::Popup{{"die", nullptr}});
  return std::nullopt;
}

// Never a message: a failing music callback is ignored, and without one the
// console shows what would have played.
Message exec_music(const Node& n, ExecCtx& ctx) {
  const std::string action = n.action().value_or("play");
  MusicData data;
  if (action == "play")
    data.file = n.file().value_or("");
  else if (action == "volume" || action == "speed")
    data.value = n.value().value_or(Value(int64_t{0}));
  const Env& env = *ctx.env;
  if (env.callbacks.music) {
    try {
      env.callbacks.music(action, data);
    } catch (...) {
    }
    return std::nullopt;
  }
  if (action == "play")
    emit_output("[音乐] 播放 " + *data.file + "（CLI 无音频）", std::nullopt, env, *ctx.output);
  else if (action == "die")
    emit_output("[音乐] 暂停", std::nullopt, env, *ctx.output);
  return std::nullopt;
}

}  // namespace kiv
