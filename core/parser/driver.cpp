// The parse driver: the phases of a parse, each fed what the one before it
// produced.
//
// The source is laid out in lines (popup blocks joined), the entry line is
// checked, and every later line is classified (top_level_statements.cpp).
// The whole-program phases then run, each only when the phases before it
// found nothing.
#include <algorithm>

#include "core/model/text.h"
#include "core/parser/parse.h"
#include "core/parser/phases.h"
#include "core/parser/source_lines.h"

namespace kiv {

namespace {

std::vector<Diagnostic> sorted(std::vector<Diagnostic> d) {
  std::stable_sort(d.begin(), d.end(), [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return d;
}

void append(std::vector<Diagnostic>& to, std::vector<Diagnostic>&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

NodeList statements_of(const std::vector<FlatEntry>& flat) {
  NodeList out;
  out.reserve(flat.size());
  for (const FlatEntry& e : flat) out.push_back(e.node);
  return out;
}

}  // namespace

ParseResult parse(std::string_view source_in) {
  const std::string source = text::is_valid_utf8(source_in) ? std::string(source_in) : text::sanitize_utf8(source_in);
  SourceLines src = split_logical_lines(source);
  if (src.lines.empty() || text::trim(src.lines[0].text) != "/being/")
    return {std::nullopt, {{1, err(ERR_GENESIS, "第 1 行必须写 /being/ 作为程序入口")}}, {}};

  ClassifiedLines classified = classify_lines(src.lines);
  NameCheck names = check_names(classified.flat);
  std::vector<Diagnostic> errors = std::move(classified.errors);
  append(errors, std::move(names.errors));
  append(errors, std::move(src.errors));
  if (!errors.empty()) return {std::nullopt, sorted(std::move(errors)), statements_of(classified.flat)};

  errors = check_head_indentation(classified.flat);
  if (!errors.empty()) return {std::nullopt, sorted(std::move(errors)), statements_of(classified.flat)};

  Tree tree = build_tree(classified.flat, names.declared);
  if (!tree.errors.empty()) return {std::nullopt, sorted(std::move(tree.errors)), statements_of(classified.flat)};
  return {std::move(*tree.nodes), {}, {}};
}

}  // namespace kiv
