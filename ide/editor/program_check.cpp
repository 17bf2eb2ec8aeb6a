/*
 * Runs the parser over the text as UTF-8 and keeps only its diagnostics.
 */
#include "ide/editor/program_check.h"

#include <QList>

#include "core/model/text.h"
#include "core/parser/parse.h"

namespace kiv::ide {

bool is_blank(const QString& text) {
  for (const char32_t c : text.toUcs4())
    if (!text::is_space(c)) return false;
  return true;
}

std::vector<Diagnostic> check_program(const QString& text) {
  if (is_blank(text)) return {};
  try {
    // The view given to parse points into this buffer, which must outlive the call.
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))).errors;
  } catch (...) {
    return {};
  }
}

}  // namespace kiv::ide
