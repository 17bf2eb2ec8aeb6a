// Corrections of one statement line, for the mistakes a beginner makes
// while typing: Chinese punctuation, × and ÷, a quote left open, a keyword
// in capitals or misspelt, wait without brackets, a colon left out.
#pragma once

#include <string>
#include <vector>

namespace kiv::hints {

struct LineFix {
  std::string line;                  // the statement as corrected so far
  std::vector<std::string> reasons;  // one per correction made, in order
  // The reason for full-width marks, which is worth saying even when the
  // corrected line still does not parse.
  std::string punctuation;
};

// Applies every correction that fits, each to the result of the one before.
// No reasons when nothing was changed. `first_line` is the entry line's.
LineFix fix_line(const std::string& statement, bool first_line);

}  // namespace kiv::hints
