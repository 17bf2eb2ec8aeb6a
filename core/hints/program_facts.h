// What a hint needs to know of the whole program: the names it defines and
// whether it imports kiv-if. Read from the text alone, so that a program that
// does not parse still gets its hints.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kiv::hints {

// Names in the order they were first seen, each once; a program may define
// tens of thousands.
class NameList {
 public:
  void add(std::string_view name);
  bool contains(std::string_view name) const { return seen_.contains(std::string(name)); }
  const std::vector<std::string>& in_order() const { return order_; }

 private:
  std::vector<std::string> order_;
  std::unordered_set<std::string> seen_;
};

struct ProgramFacts {
  std::vector<std::string> lines;  // the raw lines, as split at "\n"
  NameList variables;              // assigned, read in or passed as parameters
  NameList functions;              // named by /def/
  NameList numbers;                // variables assigned a number somewhere
  NameList lists;                  // variables assigned a list ([...] or a sum with one) somewhere
  bool kivif = false;              // `import kiv-if` on some line
};

ProgramFacts read_facts(std::string_view source);

// The line without its comments, its indentation and trailing blanks.
std::string statement_text(std::string_view raw);

}  // namespace kiv::hints
