/*
 * Looks up the statement help by the entry's template text and joins its parts; the empty result
 * for an unknown statement keeps the popup's help hidden.
 */
#include "ide/completion/completion_help.h"

#include "ide/help/statement_help.h"

namespace kiv::ide {

QString suggestion_help(const Suggestion& s) {
  const StatementHelp* help = help_for_line(s.insert);
  if (!help) return QString();
  return help->title + QStringLiteral("\n\n") + help->explanation + QStringLiteral("\n\n例: ") + help->example;
}

}  // namespace kiv::ide
