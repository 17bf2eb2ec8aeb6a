// What the run host and the stage need from the window around them: a place
// for a run's printed lines and the environment's notices (the output
// panel), and the program to run with the file it belongs to (the editor).
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "ui/output_style.h"

namespace kiv::stage {

class RunOutput {
 public:
  // A notice of the environment, in its style.
  virtual void log(const QString& text, ui::OutputStyle style) = 0;
  // A line the program printed, in its print colour (30 to 37) if any.
  virtual void append_output(const QString& text, std::optional<int> color) = 0;
  virtual void clear_output() = 0;
  // Shows the newest line.
  virtual void scroll_to_end() = 0;

 protected:
  virtual ~RunOutput() = default;
};

struct ProgramSource {
  std::function<QString()> text;
  // The program's file, or nothing while it has none.
  std::function<std::optional<QString>()> file;
};

}  // namespace kiv::stage
