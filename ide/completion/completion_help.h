// What the completion list shows beside itself for an entry: the help on
// the statement its template writes, or nothing (a key name, "str A").
#pragma once

#include <QString>

#include "ide/completion/completion_provider.h"

namespace kiv::ide {

QString suggestion_help(const Suggestion& s);

}  // namespace kiv::ide
