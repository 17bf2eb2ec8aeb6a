// The styles of the environment's own lines in the output panel. A program's
// printed lines have their colour styles instead ("c30" to "c37").
#pragma once

#include <QString>

namespace kiv::ui {

enum class OutputStyle { Plain, Info, Error, Success };

// The style's name as the panel keeps it on the written text; "" for Plain.
inline QString style_name(OutputStyle style) {
  switch (style) {
    case OutputStyle::Info: return QStringLiteral("info");
    case OutputStyle::Error: return QStringLiteral("error");
    case OutputStyle::Success: return QStringLiteral("success");
    case OutputStyle::Plain: break;
  }
  return QString();
}

}  // namespace kiv::ui
