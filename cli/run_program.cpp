#include "cli/run_program.h"

#include <exception>

namespace kiv::cli {

namespace {

RunResult failed_run(std::string_view what) {
  RunResult r{std::make_shared<OutputList>(), {}, std::make_shared<ButtonList>(), std::make_shared<Env>(),
              std::make_shared<MoveList>(), std::make_shared<PopupList>()};
  r.errors.push_back({-1, "运行时错误: " + std::string(what)});
  return r;
}

}  // namespace

RunResult run_program(std::string_view source, const RunExtras& extras) {
  try {
    return run_kiv(source, &extras);
  } catch (const std::exception& e) {
    return failed_run(e.what());
  } catch (...) {
    return failed_run("unknown failure");
  }
}

std::string format_diagnostic(const Diagnostic& d) {
  if (d.line == -1 || d.line == 0) return d.message;
  return "[第 " + std::to_string(d.line) + " 行] " + d.message;
}

}  // namespace kiv::cli
