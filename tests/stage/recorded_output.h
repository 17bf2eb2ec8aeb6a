// The window's output as the stage sees it (stage/run_output.h), kept as
// a list of lines: what the run host and the stage send there, in order,
// without the panel that shows it in the IDE.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "stage/run_output.h"
#include "ui/output_style.h"

namespace kiv::test {

struct RecordedLine {
  QString text;
  QString style;             // a notice's style name ("info", "error"...), "" for printed lines
  std::optional<int> color;  // a printed line's colour, 30 to 37
};

class RecordedOutput : public stage::RunOutput {
 public:
  void log(const QString& text, ui::OutputStyle style) override { lines_.push_back({text, ui::style_name(style), {}}); }
  void append_output(const QString& text, std::optional<int> color) override { lines_.push_back({text, {}, color}); }
  void clear_output() override { lines_.clear(); }
  void scroll_to_end() override {}

  const std::vector<RecordedLine>& lines() const { return lines_; }
  QStringList texts() const {
    QStringList out;
    for (const RecordedLine& l : lines_) out.append(l.text);
    return out;
  }

 private:
  std::vector<RecordedLine> lines_;
};

}  // namespace kiv::test
