// The stage's own colours: the background of each print colour code, and
// the lighter shade a button shows while pressed when highlighting is on.
// The output panel maps the same codes to text colours of its own.
#pragma once

#include <cstdint>

#include <QString>

namespace kiv::ui {

// "#rrggbb" for codes 30 to 37; any other code gets the colour of 32.
QString color_code_to_hex(int64_t code);

// Moves each channel of "#rrggbb" `factor` of the way towards white,
// rounding down. A text that is not of that form comes back unchanged.
QString brighten(const QString& hex, double factor = 0.25);

}  // namespace kiv::ui
