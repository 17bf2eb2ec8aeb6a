// A small picture of a program's stage: its declared objects where they
// stand when the program starts, in their colours, on the stage's ground.
#pragma once

#include <vector>

#include <QPixmap>
#include <QSize>

#include "ide/examples/example_info.h"

namespace kiv::ide {

QPixmap stage_sketch(const std::vector<StageSketchObject>& objects, QSize size);

}  // namespace kiv::ide
