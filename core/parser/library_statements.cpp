// Statements that imported libraries define: the last rule of the statement
// table.
#include "core/libs/registry.h"
#include "core/model/messages.h"
#include "core/parser/forms.h"

namespace kiv {

FormResult try_lib_parse(std::string_view text, int line, const Imports& imports) {
  std::optional<std::string> kept;
  const std::string content(text);
  for (const auto& [name, entry] : imports.libs) {
    if (!entry || !entry->parser) continue;
    LibAnswer a;
    try {
      a = entry->parser(content, line, imports.sm);
    } catch (...) {
      continue;  // a failing parser counts as no answer
    }
    if (a.record) return FormResult::of(node_from_record(*a.record, line, name));
    if (a.message && !a.message->empty() && !kept) kept = a.message;
  }
  if (kept) return FormResult::fail(msg::library_refused(content, *kept, false));
  return FormResult::none();
}

// A program line quotes itself around the library's message; inside a line
// the message stands alone.
FormResult form_library(std::string_view c, const StatementCtx& x) {
  FormResult r = try_lib_parse(c, x.line, x.imports);
  if (r.error && x.where == Where::TopLevel)
    return FormResult::fail(err(ERR_SIGNAL, msg::library_refused(c, *r.error, true)));
  return r;
}

}  // namespace kiv
