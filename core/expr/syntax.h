// The tree of one expression, as the parser reads it from the text.
//
// The tree is what the editor's checks, the hints and the compiler look at;
// it is made when a program is checked or prepared for a run and is not
// kept. Every node knows the stretch of the text it was read from, so a
// problem or a message can quote it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/expr/operators.h"
#include "core/expr/problems.h"
#include "core/model/value.h"

namespace kiv::expr {

enum class SyntaxKind : uint8_t {
  Literal,  // a number or a quoted text: `value`
  Name,     // a variable: `name`
  List,     // [a, b]: `kids` are the elements (EmptyItem for a missing one)
  EmptyItem,
  Negate,   // -a: kids[0]
  Binary,   // kids[0] op kids[1]
  Chain,    // kids[0] ops[0] kids[1] ops[1] kids[2] ...: a run of + - or of * / %
  Coord,    // x(NAME) / y(NAME): `name`, `x_axis`
  Random,   // bm/LO/HI: kids[0], kids[1] (Literal whole numbers or Names)
  Index,    // kids[0][kids[1]]
  Len,      // len(kids[0])
  Concat,   // parts joined by `and` where `and` joins texts: `kids`
  TooDeep,  // nested deeper than kMaxDepth: fails when it is reached
  Broken,   // the text is no expression (see the parse's problems)
};

struct Syntax;
using SyntaxPtr = std::unique_ptr<Syntax>;

struct Syntax {
  SyntaxKind kind = SyntaxKind::Broken;
  BinOp op = BinOp::Add;
  bool x_axis = false;
  uint32_t begin = 0, end = 0;
  Value value;
  std::string name;
  std::vector<SyntaxPtr> kids;
  std::vector<BinOp> ops;
};

// Nesting of parentheses, signs and operators beyond which an expression
// fails when it is reached.
inline constexpr int kMaxDepth = 400;

// Where `and` joins texts: on the right of `=` and inside print( ), outside
// parentheses. Everywhere else it is the logical operator.
enum class AndMeans : uint8_t { Logic, Concat };

struct Parsed {
  SyntaxPtr root;                 // never null
  std::vector<Problem> problems;  // in the order found; breaking ones make root Broken
  bool broken() const { return root->kind == SyntaxKind::Broken; }
};

Parsed parse(std::string_view text, AndMeans and_means = AndMeans::Logic);

// The source text of a node.
inline std::string_view source_of(std::string_view text, const Syntax& s) {
  return text.substr(s.begin, s.end - s.begin);
}

// Splits at the first `separator` character outside quotes, parentheses and
// brackets (a call's arguments end at "/" so written): the position, or npos.
size_t find_top_level(std::string_view text, char separator, size_t from = 0);

}  // namespace kiv::expr
