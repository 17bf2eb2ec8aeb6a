// What a hint needs to know of the whole program: the names it defines and
// whether it imports kiv-if. Read from the text alone, so that a program that
// does not parse still gets its hints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv::hints {

struct ProgramFacts {
  std::vector<std::string> lines;      // the raw lines, as split at "\n"
  std::vector<std::string> variables;  // assigned, read in or passed as parameters
  std::vector<std::string> functions;  // named by /def/
  std::vector<std::string> numbers;    // variables assigned a number somewhere
  std::vector<std::string> lists;      // variables assigned a list ([...] or a sum with one) somewhere
  bool kivif = false;                  // `import kiv-if` on some line
};

ProgramFacts read_facts(std::string_view source);

// The line without its comments, its indentation and trailing blanks.
std::string statement_text(std::string_view raw);

}  // namespace kiv::hints
