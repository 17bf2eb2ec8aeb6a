#include "cli/clicks.h"

#include <exception>

namespace kiv::cli {

namespace {

ClickOutcome run_click(const RunResult& run, const std::string& name) {
  ClickOutcome c;
  c.name = name;
  ButtonPtr record = run.buttons ? find_button(*run.buttons, name) : nullptr;
  if (!record || !record->body || record->body->empty()) {
    c.no_handler = true;
    return c;
  }
  c.output = std::make_shared<OutputList>();
  c.moves = std::make_shared<MoveList>();
  // The body is held here too: a handler may declare buttons, and the list
  // it came from must not be the only owner while it runs.
  NodeListPtr body = record->body;
  try {
    c.error = run_handler(*body, run.env, c.output, std::make_shared<ButtonList>(), run.buttons, c.moves, nullptr);
  } catch (const std::exception& e) {
    c.error = std::string("运行时错误: ") + e.what();
  } catch (...) {
    c.error = "运行时错误: unknown failure";
  }
  return c;
}

}  // namespace

std::vector<ClickOutcome> run_clicks(const RunResult& run, const std::vector<std::string>& names) {
  std::vector<ClickOutcome> out;
  out.reserve(names.size());
  for (const std::string& n : names) out.push_back(run_click(run, n));
  return out;
}

}  // namespace kiv::cli
