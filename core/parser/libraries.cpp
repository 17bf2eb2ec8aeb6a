// Statements that imported libraries define: the last row of the table, and
// the library attempt of the inline parser.
#include "core/libs/registry.h"
#include "core/parser/forms.h"
#include "core/parser/rows.h"

namespace kiv {

FormResult try_lib_parse(std::string_view text, int line, bool sm_imported, const ImportedLibs& libs) {
  std::optional<std::string> kept;
  const std::string content(text);
  for (const auto& [name, entry] : libs) {
    if (!entry || !entry->parser) continue;
    LibAnswer a;
    try {
      a = entry->parser(content, line, sm_imported);
    } catch (...) {
      continue;  // a failing parser counts as no answer
    }
    if (a.record) return FormResult::of(node_from_record(*a.record, line, name));
    if (a.message && !a.message->empty() && !kept) kept = a.message;
  }
  if (kept) return FormResult::fail(*kept);
  return FormResult::none();
}

Row row_library(ParseState& st, const LineCtx& c) {
  FormResult r = try_lib_parse(c.content, c.line, st.sm_imported, st.imported_libs);
  if (r.node) return accept(st, c, r.node);
  if (r.error) return reject(st, c, err(ERR_SIGNAL, std::string(c.content) + "（" + *r.error + "）"));
  return Row::NoMatch;
}

}  // namespace kiv
