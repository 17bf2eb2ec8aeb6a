/*
 * Builds the plan in two passes: visible records are copied under the environment's guard, noting
 * which captions name a variable, and those values and the highlight flag are looked up once the
 * guard is released.
 */
#include "stage/drawing_plan.h"

#include <cmath>
#include <string>

namespace kiv::stage {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

struct VariableCaption {
  size_t index;
  std::string variable;
};

}  // namespace

double coordinate(const Value& v) {
  const std::optional<double> n = numeric_value(v);
  return n && std::isfinite(*n) ? *n : 0.0;
}

DrawingPlan plan_drawing(const ButtonList& buttons, const Env& env) {
  DrawingPlan plan;
  std::vector<VariableCaption> variables;
  {
    auto guard = env.guard();
    plan.bots.reserve(buttons.size());
    for (const ButtonPtr& b : buttons) {
      if (!b || b->hidden) continue;
      BotDrawing d;
      d.name = qs(b->name);
      d.x = coordinate(b->x);
      d.y = coordinate(b->y);
      d.color = b->color;
      if (b->image && !b->image->empty()) d.image = qs(*b->image);
      d.clickable = b->clickable;
      // Taken before the push_back below, the size is the index this bot is about to get. It can
      // differ from the list position: with the first of two buttons hidden, the second has index
      // 0.
      if (b->text_kind == "var")
        variables.push_back({plan.bots.size(), b->text});
      else
        d.text = qs(b->text);
      plan.bots.push_back(std::move(d));
    }
  }
  // Variables lock for themselves.
  for (const VariableCaption& c : variables) {
    Value v;
    plan.bots[c.index].text = env.get(c.variable, v) ? qs(display_form(v)) : qs(c.variable);
  }
  Value light;
  plan.highlight = env.get("botlight", light) && truthy(light);
  return plan;
}

}  // namespace kiv::stage
