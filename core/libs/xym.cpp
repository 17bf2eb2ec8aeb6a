/*
 * Turns lines such as /xym/cat/x+10 into XY_MOVE records and, at run time, shifts the named
 * object's coordinate. Parsing looks only at the text, so an unknown object is not noticed until
 * xym_execute searches the registry. The executor changes the record under the environment's lock,
 * then appends to the move list and reports the new place once the lock is released.
 */
#include "core/libs/xym.h"

#include "core/model/coords.h"
#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/regex.h"

namespace kiv {

LibAnswer xym_parse_line(const std::string& content, int line, bool) {
  static const Regex re(with_names(R"(^/xym/({NAME})/(x|y)\s*([+-])\s*(\d+)\s*$)"));
  const std::string_view c = text::trim(content);
  Match m;
  if (re.match(c, &m)) {
    int64_t delta = text::parse_int(m.group(4)).value_or(0);
    // INT64_MIN has no positive counterpart, so negating it would overflow; INT64_MAX takes its
    // place. The executor guards its own negation for y the same way.
    if (m.group(3) == "-") delta = delta == INT64_MIN ? INT64_MAX : -delta;
    LibRecord rec;
    rec.type = "XY_MOVE";
    rec.line = line;
    rec.fields = {{"name", Value(m.str(1))}, {"axis", Value(m.str(2))}, {"delta", Value(delta)}};
    return {rec, std::nullopt};
  }
  // A line with the prefix but the wrong form is answered with a message; any other line gets the
  // empty answer, which leaves it unclaimed.
  if (c.substr(0, 5) == "/xym/")
    return {std::nullopt, "坐标移动写法: /xym/名字/x+100 或 /xym/名字/y-50（x/y 后跟 +/-数字）"};
  return {};
}

std::optional<std::string> xym_execute(const NodePtr& node, const EnvPtr& env, const ButtonListPtr& registry,
                                       const MoveListPtr& moves, const OutputListPtr&) {
  const std::string name = node->name().value_or("");
  const std::string axis = node->axis().value_or("x");
  const int64_t delta = node->delta().value_or(0);
  ButtonPtr rec;
  int64_t x = 0, y = 0;
  {
    auto g = env ? env->guard() : std::unique_lock<std::mutex>();
    rec = registry ? find_button(*registry, name) : nullptr;
    // Returning here releases the lock and leaves the move list and the stage untouched.
    if (!rec) return err(ERR_ENTITY, msg::move_unknown_object(name));
    auto shifted = [](const Value& old, int64_t d, int64_t lo, int64_t hi) {
      // Old coordinates may be decimals mid-animation; the sum is truncated.
      const double sum = (old.is_number() ? old.to_double() : 0.0) + static_cast<double>(d);
      return clamp(truncate_to_whole(sum), lo, hi);
    };
    // With y at 20, "y-50" arrives as delta -50 and is negated, giving 70 before the clamp.
    if (axis == "x")
      rec->x = Value(shifted(rec->x, delta, X_MIN, X_MAX));
    else
      rec->y = Value(shifted(rec->y, delta == INT64_MIN ? INT64_MAX : -delta, Y_MIN, Y_MAX));
    x = rec->x.to_whole();
    y = rec->y.to_whole();
  }
  if (moves) moves->push_back({name, x, y, false, std::nullopt});
  // Reported outside the locked block because the mutex is not recursive: a callback reading the
  // environment would otherwise wait on its own thread.
  if (env) env->report_stage(stage_event::Place{std::move(rec), x, y});
  return std::nullopt;
}

}  // namespace kiv
