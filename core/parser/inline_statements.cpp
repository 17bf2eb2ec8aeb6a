// Statements inside a line: the pieces of a `#`-joined line, the statement
// of a touch line and the statements of a function body.
//
// They are classified by the statement table like program lines, with the
// rules that apply inside a line. Nothing reports such a statement later, so
// a text no rule recognises gets its message here.
#include <string>
#include <string_view>
#include <vector>

#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "core/parser/statement_rules.h"

namespace kiv {

namespace {

FormResult unrecognised(std::string_view c) {
  Said s = msg::unrecognised_in_body(text::starts_with_chinese(c) ? msg::chinese_statement_word(c) : std::string(c));
  s.fault.subject = std::string(c);
  return FormResult::fail(err(ERR_SIGNAL, std::move(s)));
}

}  // namespace

std::vector<std::string_view> split_at_hash(std::string_view s) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos <= s.size()) {
    size_t hash = s.find('#', pos);
    if (hash == std::string_view::npos) hash = s.size();
    const std::string_view piece = text::trim(s.substr(pos, hash - pos));
    if (!piece.empty()) out.push_back(piece);
    pos = hash + 1;
  }
  return out;
}

// Every piece must be a statement, or the text is no joined line at all and
// the later rules read it whole. Inside a line a call is never split: its
// argument values may hold "#", and a `/def/` head is its own form.
FormResult form_joined(std::string_view c, const StatementCtx& x) {
  if (c.find('#') == std::string_view::npos) return FormResult::none();
  if (x.where == Where::Inline && (c.starts_with("/def/") || c.starts_with("def "))) return FormResult::none();
  NodeList nodes;
  for (std::string_view piece : split_at_hash(c)) {
    FormResult r = parse_inline_statement(piece, x.line, x.imports);
    if (!r.node || r.error) return FormResult::none();
    nodes.push_back(std::move(r.node));
  }
  if (nodes.empty()) return FormResult::none();
  if (nodes.size() == 1) return FormResult::of(std::move(nodes[0]));
  auto multi = make_node(Kind::MULTI, x.line);
  multi->set_body(std::make_shared<NodeList>(std::move(nodes)));
  return FormResult::of(std::move(multi));
}

FormResult parse_inline_statement(std::string_view text, int line, const Imports& imports) {
  const std::string_view trimmed = text::trim(text);
  if (trimmed.empty()) return FormResult::none();
  const std::string c = strip_inline_comments(trimmed);
  if (c.empty()) return FormResult::none();
  const StatementCtx x{line, Where::Inline, imports};
  if (FormResult r = classify_statement(c, x); r.matched()) return r;
  return unrecognised(c);
}

}  // namespace kiv
