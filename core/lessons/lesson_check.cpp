/*
 * Judges a program by running it once and testing each check of the lesson against what that run
 * left. An empty reason string means the check passed: judge() finds the reason, explained()
 * adjusts it for runs that were cut short or failed, and check_program() turns it into a pass flag
 * and a detail.
 */
#include "core/lessons/lesson_check.h"

#include <algorithm>

#include "core/lessons/lesson_run.h"

namespace kiv::lessons {

namespace {

std::string quoted(const std::string& s) { return "「" + s + "」"; }

// Empty when the printed lines are exactly `want`.
std::string compare_lines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  for (size_t i = 0; i < want.size(); ++i) {
    // Tested before got[i] is read. With "1" printed and "1", "2" wanted, i = 1 equals the size
    // and the answer is that 2 is still missing.
    if (i == got.size()) return "还没有打印出" + quoted(want[i]);
    if (got[i] != want[i])
      return "第 " + std::to_string(i + 1) + " 行应该打印" + quoted(want[i]) + "，现在打印的是" + quoted(got[i]);
  }
  if (got.size() > want.size()) return "多打印了" + quoted(got[want.size()]);
  return {};
}

// Empty when the check passes; otherwise why not.
std::string judge(const Check& c, const CheckedRun& run, std::string_view source) {
  switch (c.kind) {
    case CheckKind::Uses: return source.find(c.value) != std::string_view::npos ? "" : "程序里还没有用到 " + c.value;
    case CheckKind::NoErrors: return run.error ? "程序出错了：" + *run.error : "";
    case CheckKind::OutputHas: {
      const bool found = std::any_of(run.lines.begin(), run.lines.end(),
                                     [&](const std::string& l) { return l.find(c.value) != std::string::npos; });
      return found ? "" : "还没有打印出 " + c.value;
    }
    case CheckKind::OutputIs: return compare_lines(run.lines, c.lines);
    case CheckKind::Variable: {
      auto it = run.variables.find(c.name);
      if (it == run.variables.end()) return "还没有变量 " + c.name;
      // Compared as text, so "5" and "5.0" differ.
      return it->second == c.value ? "" : "变量 " + c.name + " 现在是 " + it->second + "，应该是 " + c.value;
    }
    case CheckKind::OnStage:
      // Visible is tested first: when a shown and a hidden object share the name, the check
      // passes.
      if (run.shown_objects.contains(c.name)) return "";
      if (run.hidden_objects.contains(c.name)) return c.name + " 藏起来了，舞台上看不到它";
      return "舞台上还没有 " + c.name;
  }
  return {};
}

// A run cut short by the time limit fails every check of what it did; a
// failed run explains each check it failed because of that.
std::string explained(const Check& c, const CheckedRun& run, std::string_view source) {
  // Depends on the program's text alone, so a run cut short does not affect it.
  if (c.kind == CheckKind::Uses) return judge(c, run, source);
  if (run.too_slow) return TOO_SLOW;
  std::string detail = judge(c, run, source);
  if (!detail.empty() && c.kind != CheckKind::NoErrors && run.error) detail += "（程序出错了）";
  return detail;
}

}  // namespace

// The pointer leads into `checks` and is good only while this outcome lives and its list stays
// unchanged.
const CheckOutcome* ProgramOutcome::first_failure() const {
  for (const CheckOutcome& c : checks)
    if (!c.passed) return &c;
  return nullptr;
}

ProgramOutcome check_program(const Lesson& lesson, std::string_view source, std::chrono::milliseconds limit,
                             std::stop_token stop) {
  const CheckedRun run = run_for_checks(lesson, source, limit, std::move(stop));
  ProgramOutcome out;
  out.passed = true;
  for (const Check& c : lesson.checks) {
    std::string detail = explained(c, run, source);
    // Read before `detail` is moved from below.
    const bool passed = detail.empty();
    out.passed = out.passed && passed;
    out.checks.push_back({c.text, passed, std::move(detail)});
  }
  return out;
}

}  // namespace kiv::lessons
