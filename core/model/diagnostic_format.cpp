/*
 * Composes the text a learner reads for diagnostics and hints. A message is matched against the
 * catalogue by its English and Chinese opening, taken apart and put together again with the short
 * label in front.
 */
#include "core/model/diagnostic_format.h"

#include "core/model/messages.h"

namespace kiv {

namespace {

std::string line_prefix(int line) { return "[第 " + std::to_string(line) + " 行] "; }

std::string_view without_final_point(std::string_view en) {
  return en.ends_with('.') ? en.substr(0, en.size() - 1) : en;
}

}  // namespace

std::string chinese_first(std::string_view message) {
  for (const ErrPair* p : ERR_PAIRS) {
    // This must match what err() writes, single space included; a message that opens with no
    // pair's head is returned unchanged.
    const std::string head = std::string(p->en) + " " + std::string(p->zh);
    if (!message.starts_with(head)) continue;
    std::string_view detail = message.substr(head.size());
    while (detail.starts_with(' ')) detail.remove_prefix(1);
    std::string_view label = p->label;
    // A fault of the run itself travels under the pair of unknown lines.
    if (detail.starts_with(msg::RUNTIME_ERROR_PREFIX)) {
      label = msg::RUNTIME_ERROR_LABEL;
      detail.remove_prefix(std::string_view(msg::RUNTIME_ERROR_PREFIX).size());
    }
    std::string out(label);
    // The detail "x" under ERR_LOOP gives "循环次数太多：x (Loop overflow)"; with no detail the colon is
    // left out too.
    if (!detail.empty()) out.append("：").append(detail);
    return out.append(" (").append(without_final_point(p->en)).append(")");
  }
  return std::string(message);
}

std::string format_diagnostic(const Diagnostic& d) {
  if (d.line <= 0) return chinese_first(d.message);
  return line_prefix(d.line) + chinese_first(d.message);
}

std::optional<int> separate_body_line(const Diagnostic& d) {
  if (!d.body_line || *d.body_line <= 0 || *d.body_line == d.line) return std::nullopt;
  return d.body_line;
}

std::string format_body_line(int line) { return "  ↳ " + msg::body_statement_at(line); }

std::string format_hint(const Hint& h) { return "💡 " + line_prefix(h.line) + h.text; }

}  // namespace kiv
