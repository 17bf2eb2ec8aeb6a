// What the run host and the stage need from the window around them: a place
// for a run's printed lines and the environment's notices (the output
// panel), and the program to run with the file it belongs to (the editor).
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <QString>

#include "core/model/diagnostic_format.h"
#include "core/model/errors.h"
#include "ui/output_style.h"

namespace kiv::stage {

// The most lines the output panel keeps; older ones give way.
inline constexpr qsizetype OUTPUT_LINE_LIMIT = 10000;

struct PrintedLine {
  QString text;
  std::optional<int> color;  // a print colour, 30 to 37
};

// Lines printed one after another, oldest first. It holds at most the
// newest OUTPUT_LINE_LIMIT: a program may print far faster than any panel
// can show, and older lines would be dropped from the panel anyway.
struct PrintedLines {
  std::deque<PrintedLine> lines;
  qsizetype left_out = 0;  // older lines that gave way

  void add(PrintedLine line) {
    lines.push_back(std::move(line));
    if (static_cast<qsizetype>(lines.size()) <= OUTPUT_LINE_LIMIT) return;
    lines.pop_front();
    ++left_out;
  }
};

class RunOutput {
 public:
  // A notice of the environment, in its style.
  virtual void log(const QString& text, ui::OutputStyle style) = 0;
  // A notice about program line `line` (1 or more), which keeps the line as
  // data of its own: the panel leads there from it, whatever its text says.
  // By default only its text is kept.
  virtual void log_about_line(const QString& text, ui::OutputStyle style, int line) { log(text, style); }
  // A diagnostic as the learner reads it (diagnostic_format.h), in style
  // `error`, about its line when it has one; a fault in a function body has
  // a line of its own under it, about the body's line.
  void log_diagnostic(const Diagnostic& d) {
    const QString text = QString::fromStdString(format_diagnostic(d));
    if (d.line > 0) {
      log_about_line(text, ui::OutputStyle::Error, d.line);
    } else {
      log(text, ui::OutputStyle::Error);
    }
    if (const std::optional<int> body = separate_body_line(d))
      log_about_line(QString::fromStdString(format_body_line(*body)), ui::OutputStyle::Error, *body);
  }
  // A line the program printed, in its print colour (30 to 37) if any.
  virtual void append_output(const QString& text, std::optional<int> color) = 0;
  // Lines printed in a row, with the count of those before them that were
  // left out; by default each line is appended on its own.
  virtual void append_outputs(const PrintedLines& printed) {
    for (const PrintedLine& l : printed.lines) append_output(l.text, l.color);
  }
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
