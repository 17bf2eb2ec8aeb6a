/*
 * Collects the names a program defines by matching each line on its own against a few patterns,
 * without running anything. read_facts splits the source, takes each line through statement_text
 * and hands the result to read_line, which adds to one shared ProgramFacts.
 */
#include "core/hints/program_facts.h"

#include <algorithm>

#include "core/expr/syntax.h"
#include "core/model/text.h"
#include "core/parser/parse.h"
#include "core/parser/regex.h"

namespace kiv::hints {

void NameList::add(std::string_view name) {
  if (seen_.emplace(name).second) order_.emplace_back(name);
}

namespace {

std::vector<std::string> split_lines(std::string_view source) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (true) {
    const size_t end = source.find('\n', pos);
    std::string line(source.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // What follows the last newline is a line too, even when empty, so the result is never empty:
    // "a\n" gives "a" and "".
    if (end == std::string_view::npos) return lines;
    pos = end + 1;
  }
}

// A right-hand side that is a number, a computation or a random number.
bool is_numeric(std::string_view rhs) {
  using expr::SyntaxKind;
  const expr::Parsed p = expr::parse(rhs);
  const expr::Syntax& e = *p.root;
  switch (e.kind) {
    case SyntaxKind::Literal: return e.value.is_number();
    case SyntaxKind::Negate:
    case SyntaxKind::Chain:
    case SyntaxKind::Random:
    case SyntaxKind::Len: return true;
    // Judged by the operator alone: comparisons and logic do not count as numbers, whatever their
    // operands.
    case SyntaxKind::Binary: return !expr::is_comparison(e.op) && e.op != expr::BinOp::And && e.op != expr::BinOp::Or;
    default: return false;
  }
}

// A list literal, or a sum that joins one on.
bool is_list(std::string_view rhs) {
  static const Regex joined(R"(\+\s*\[)");
  return rhs.starts_with('[') || joined.search(rhs);
}

// The first form that matches decides. Entries are only added, so a name given 1 on one line and
// [1] on another is in both numbers and lists.
void read_line(std::string_view s, ProgramFacts& f) {
  static const Regex assign(with_names(R"(^({NAME})\s*=\s*(.*)$)"));
  static const Regex def(with_names(R"(^/def/\s*\(\s*({NAME})\s*\)(.*)$)"));
  static const Regex param(with_names(R"(/v/({NAME}))"));
  static const Regex kivif(R"(^import\s+kiv-if\s*$)", Regex::Caseless);
  Match m;
  if (assign.match(s, &m)) {
    f.variables.add(m.group(1));
    const std::string_view rhs = text::trim(m.group(2));
    if (is_numeric(rhs)) f.numbers.add(m.group(1));
    if (is_list(rhs)) f.lists.add(m.group(1));
  } else if (def.match(s, &m)) {
    f.functions.add(m.group(1));
    Match p;
    // Each search resumes where the last match ended, so /def/(f) /v/a /v/b adds a and then b.
    for (size_t at = 0; param.search(s, &p, at); at = p.end(0)) f.variables.add(p.group(1));
  } else if (kivif.match(s)) {
    f.kivif = true;
  }
}

}  // namespace

std::string statement_text(std::string_view raw) { return std::string(text::trim(strip_inline_comments(raw))); }

ProgramFacts read_facts(std::string_view source) {
  ProgramFacts f;
  f.lines = split_lines(source);
  // Only the copy passed on is trimmed; f.lines keeps the indentation, and line n stays at index n
  // - 1.
  for (const std::string& raw : f.lines) read_line(statement_text(raw), f);
  return f;
}

}  // namespace kiv::hints
