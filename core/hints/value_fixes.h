// Corrections of values written the way other languages write them: a
// list's .append, len without its brackets, a list element read with round
// brackets, a text joined with + instead of and.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hints/program_facts.h"

namespace kiv::hints {

struct ValueFix {
  std::string reason;
  std::string line;  // the statement as corrected
};

// The first correction that fits the statement, or nothing. `lists` are
// the variables the program makes lists.
std::optional<ValueFix> fix_value(const std::string& statement, const NameList& lists);

}  // namespace kiv::hints
