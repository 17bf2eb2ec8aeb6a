// What can be wrong with an expression before it runs, as data: a kind, the
// stretch of the expression it is about and the words it quotes. The text a
// learner reads is made from it only where it is shown (problem_text).
#pragma once

#include <cstdint>
#include <string>

namespace kiv::expr {

enum class ProblemKind : uint8_t {
  Empty,              // nothing where a value belongs
  MissingOperand,     // an operator with nothing after it
  Unexpected,         // a token where an operator or the end belongs (detail: the token)
  UnknownSymbol,      // a character that is no operator (detail: it)
  MissingCloseParen,  // "(" never closed
  MissingCloseBracket,
  UnclosedQuote,
  DoubleEquals,    // "==" where KIV writes "="
  CallNotAllowed,  // NAME(...) that is not x( ), y( ) or len( ) (detail: the name)
  BadCoord,        // x( ) / y( ) without an object's name
  BadRandom,       // bm/ without two bounds
  TextOrdering,    // a text literal ordered against a value (detail: the text); a warning only
  EmptyItem,       // a list element left empty
  DivisionByZero,  // "/ 0" or "% 0" with a literal zero (detail: the division); a warning only
  // An ordering, `and`/`or`, a coordinate read or a random number in a
  // program that never imports what it needs (detail: the import's name).
  // The program's checks find it, not the parser; a warning only.
  NeedsImport,
};

struct Problem {
  ProblemKind kind;
  uint32_t begin = 0, end = 0;  // bytes of the expression text
  std::string detail;
  // A problem that leaves the expression unusable; the others are warnings
  // about an expression that still runs.
  bool breaks() const {
    return kind != ProblemKind::TextOrdering && kind != ProblemKind::EmptyItem && kind != ProblemKind::DivisionByZero &&
           kind != ProblemKind::NeedsImport;
  }
};

// The learner-facing sentence of a problem.
std::string problem_text(const Problem& p);

}  // namespace kiv::expr
