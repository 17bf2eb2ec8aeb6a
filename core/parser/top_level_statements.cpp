// Program lines: one statement per line, classified by the statement table
// with the rules that apply on a line of its own.
//
// Comments are removed first; a line that is empty then, or starts with "#",
// is no statement. Imports hold from their own line on, so they are taken in
// line by line. A function head takes the indented lines below it as its
// body, and the loop goes on after them.
#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/parse.h"
#include "core/parser/phases.h"
#include "core/parser/statement_rules.h"

namespace kiv {

namespace {

// The raw line is quoted, comments and all, as the learner wrote it. Chinese
// at its start was most likely meant as a statement word.
Said unrecognised(std::string_view raw) {
  const std::string_view t = text::trim(raw);
  Said s = msg::unknown_statement(t);
  if (text::starts_with_chinese(t)) s.text = msg::chinese_statement_word(t);
  return err(ERR_SIGNAL, std::move(s));
}

}  // namespace

ClassifiedLines classify_lines(const std::vector<LogicalLine>& lines) {
  ClassifiedLines out;
  Imports imports;
  const std::span<const LogicalLine> all(lines);
  for (size_t i = 1; i < lines.size(); ++i) {
    const LogicalLine& l = lines[i];
    const std::string stripped = strip_inline_comments(l.text);
    const std::string_view content = text::trim(stripped);
    if (content.empty() || content[0] == '#') continue;
    const size_t indent = text::leading_space_count(l.text);
    FormResult r = classify_statement(content, {l.line, Where::TopLevel, imports, all.subspan(i + 1), indent});
    if (r.note) out.errors.push_back({l.line, std::move(*r.note)});
    if (r.node) {
      imports.record(*r.node);
      out.flat.push_back({indent, std::move(r.node), l.line});
    } else {
      Said s = r.error ? Said{std::move(r.fault), std::move(*r.error)} : unrecognised(l.text);
      out.errors.push_back({l.line, std::move(s.text), r.error_line, std::move(s.fault)});
    }
    i += r.lines_taken;
  }
  return out;
}

}  // namespace kiv
