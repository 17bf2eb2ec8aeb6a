// Parse outcomes as short texts, so that a table of cases can state what a
// line must become: a node with its fields, or the exact diagnostics.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "core/model/errors.h"
#include "core/model/node.h"
#include "core/model/value.h"
#include "core/parser/parse.h"

namespace kiv::testing {

inline std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The kind and every field that is present, in a fixed order. Texts are
// quoted so that kept or trimmed white space shows; absent fields are left
// out, so a field set by mistake shows too.
inline std::string describe(const Node& n) {
  std::ostringstream out;
  out << n.type();
  if (n.name()) out << " name=" << in_quotes(*n.name());
  if (n.value()) out << " value=" << (n.value()->is_text() ? in_quotes(n.value()->text()) : display_form(*n.value()));
  if (n.concat()) {
    out << " concat=[";
    for (size_t i = 0; i < n.concat()->size(); ++i) {
      const ConcatPart& p = (*n.concat())[i];
      out << (i ? " " : "") << (p.is_ref ? "ref" : "lit") << in_quotes(p.text);
    }
    out << "]";
  }
  if (n.text()) out << " text=" << in_quotes(*n.text());
  if (n.ref()) out << " ref=" << in_quotes(*n.ref());
  if (n.str_mode()) out << " str_mode=" << (*n.str_mode() ? "true" : "false");
  if (n.list_index()) out << " list_index=" << *n.list_index();
  if (n.color()) out << " color=" << *n.color();
  if (n.condition()) out << " condition=" << in_quotes(*n.condition());
  if (n.count()) out << " count=" << *n.count();
  if (n.count_ref()) out << " count_ref=" << in_quotes(*n.count_ref());
  if (n.lo()) out << " lo=" << in_quotes(*n.lo());
  if (n.hi()) out << " hi=" << in_quotes(*n.hi());
  if (n.prompt()) out << " prompt=" << in_quotes(*n.prompt());
  if (n.seconds()) out << " seconds=" << *n.seconds();
  if (n.lib_name()) out << " lib_name=" << in_quotes(*n.lib_name());
  if (n.item()) out << " item=" << in_quotes(*n.item());
  if (n.expr()) out << " expr=" << in_quotes(*n.expr());
  if (n.type() == "MULTI") {
    out << " {";
    for (size_t i = 0; i < n.body().size(); ++i) out << (i ? "; " : "") << describe(*n.body()[i]);
    out << "}";
  }
  return out.str();
}

// "@line message", one diagnostic per line of text, in the order returned.
inline std::string diagnostics(const ParseResult& r) {
  std::string out;
  for (const Diagnostic& d : r.errors) out += (out.empty() ? "@" : "\n@") + std::to_string(d.line) + " " + d.message;
  return out;
}

// "@line message" of one expected diagnostic.
inline std::string at(int line, const std::string& message) { return "@" + std::to_string(line) + " " + message; }

// The entry line, then `prelude` (whole lines, each ending in "\n"), then the
// statement under test on its own line. The outcome is the diagnostics when
// there are any, else the description of the top-level node made from the
// statement's line ("(nothing)" when there is none).
inline std::string statement_outcome(std::string_view prelude, std::string_view stmt) {
  const std::string src = "/being/\n" + std::string(prelude) + std::string(stmt) + "\n";
  int line = 2;
  for (char ch : prelude) line += ch == '\n';
  const ParseResult r = parse(src);
  if (!r.errors.empty()) return diagnostics(r);
  for (const NodePtr& n : *r.nodes)
    if (n->line == line) return describe(*n);
  return "(nothing)";
}

}  // namespace kiv::testing
