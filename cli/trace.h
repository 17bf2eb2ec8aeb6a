// --trace: the line of every statement, as it is about to run. A teacher
// reads it next to the program to follow the order in which lines run.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/interp/run_control.h"

namespace kiv::cli {

// Hands each statement's line to a sink, on the worker, before the statement
// runs; it never holds the worker.
class LineTrace final : public StatementObserver {
 public:
  explicit LineTrace(std::function<void(int line)> sink) : sink_(std::move(sink)) {}
  void before_statement(int line, const Env&) override { sink_(line); }

 private:
  std::function<void(int line)> sink_;
};

// "→ {line}" and a line feed, as the console trace writes it.
std::string trace_line(int line);

}  // namespace kiv::cli
