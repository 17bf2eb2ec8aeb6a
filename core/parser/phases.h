// The phases of a parse after the source layout, each a function from what
// the phase before produced to what it produces. Internal to the parser.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/model/errors.h"
#include "core/model/node.h"
#include "core/parser/source_lines.h"

namespace kiv {

// One program line that became a statement.
struct FlatEntry {
  size_t indent = 0;
  NodePtr node;
  int line = 0;
};

struct ClassifiedLines {
  std::vector<FlatEntry> flat;     // the recognised lines, in order
  std::vector<Diagnostic> errors;  // one or more for every other line
};

// Classifies every line after the entry line (top_level_statements.cpp).
ClassifiedLines classify_lines(const std::vector<LogicalLine>& lines);

// Name of every button or item declared in the flat list -> line of its first declaration.
using DeclaredNames = std::map<std::string, int>;

struct NameCheck {
  DeclaredNames declared;
  std::vector<Diagnostic> errors;  // duplicates, conflicts; hide/show of undeclared names
};

NameCheck check_names(const std::vector<FlatEntry>& flat);
// Block heads followed by unindented lines.
std::vector<Diagnostic> check_head_indentation(const std::vector<FlatEntry>& flat);

struct Tree {
  NodeListPtr nodes;
  std::vector<Diagnostic> errors;  // touch lines without object, hide/show before the declaration
};

// Builds the tree, binds touch handlers, checks hide/show order.
Tree build_tree(const std::vector<FlatEntry>& flat, const DeclaredNames& declared);

}  // namespace kiv
