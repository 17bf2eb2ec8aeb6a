/*
 * Runs the parser over a text, giving empty results for a blank one or when anything throws.
 */
#include "ide/editor/program_check.h"

#include <QList>

#include "core/model/text.h"
#include "core/parser/parse.h"

namespace kiv::ide {

bool is_blank(const QString& text) {
  // Whole code points are tested, so a surrogate pair counts as one character.
  for (const char32_t c : text.toUcs4())
    if (!text::is_space(c)) return false;
  return true;
}

std::vector<Diagnostic> check_program(const QString& text) {
  if (is_blank(text)) return {};
  try {
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))).errors;
  } catch (...) {
    return {};
  }
}

ProgramCheck check_program_fully(const QString& text) {
  if (is_blank(text)) return {};
  try {
    // Kept in a named variable because the view into its bytes must stay valid through both
    // parse() and expression_warnings().
    const QByteArray utf8 = text.toUtf8();
    const std::string_view source(utf8.constData(), static_cast<size_t>(utf8.size()));
    ParseResult parsed = parse(source);
    ProgramCheck out;
    out.warnings = expression_warnings(parsed.nodes ? *parsed.nodes : parsed.recognised, source);
    out.errors = std::move(parsed.errors);
    return out;
  } catch (...) {
    return {};
  }
}

}  // namespace kiv::ide
