// The lines waiting for the output panel, oldest first: printed lines and
// the notices written after them, each with its style.
//
// It holds at most OUTPUT_LINE_LIMIT lines, as many as the panel keeps:
// when a program prints faster than the panel can draw, older lines give
// way. Then what the panel still shows no longer joins up with the lines
// that follow, which take_left_out() tells the panel.
#pragma once

#include <deque>
#include <vector>

#include <QString>

namespace kiv::ide {

struct StyledLine {
  QString text;
  QString style;  // an output style name, "" for none
};

class OutputBacklog {
 public:
  void add(StyledLine line);
  // Lines that gave way before they reached the backlog.
  void leave_out(qsizetype count) { left_out_ += count; }

  bool empty() const { return lines_.empty() && left_out_ == 0; }
  // Up to `count` of the oldest lines, taken out.
  std::vector<StyledLine> take(qsizetype count);
  // How many lines gave way since the last call.
  qsizetype take_left_out();
  void clear();

 private:
  std::deque<StyledLine> lines_;
  qsizetype left_out_ = 0;
};

}  // namespace kiv::ide
