// What one drawing of the stage shows, read from the kept state in one
// step: the visible records in list order with their captions resolved,
// and whether pressed buttons light up.
//
// The button list is read under the environment's lock, which handler
// workers take for every change they make, and copied out, so the widgets
// are built without holding it.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "core/model/colors.h"
#include "core/model/env.h"
#include "core/model/records.h"

namespace kiv::stage {

struct BotDrawing {
  QString name;
  QString text;  // a variable caption shows the variable's value, or its name
  double x = 0;
  double y = 0;
  int64_t color = COLOR_DEFAULT;
  QString image;  // empty: no picture
  bool clickable = true;
};

struct DrawingPlan {
  std::vector<BotDrawing> bots;
  bool highlight = false;  // the environment's botlight is not zero
};

DrawingPlan plan_drawing(const ButtonList& buttons, const Env& env);

// A record's coordinate as a number; 0 for anything that is not a finite one.
double coordinate(const Value& v);

}  // namespace kiv::stage
