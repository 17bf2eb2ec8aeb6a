// The expression problems of a program that are known before it runs: a
// missing operand or parenthesis, a symbol that is no operator, "==", a text
// ordered against a value, an empty list element, a literal zero divisor,
// and an ordering, `and`/`or`, a coordinate read or a random number in a
// program that nowhere imports what it needs (an import anywhere in the
// program may switch it on before the line runs, so only a program without
// one is sure to fail).
//
// They are warnings: the program is accepted as it is and the statement
// fails only when it is reached, as it always has. The editor underlines
// them while the learner types. Each is data (its kind and quoted words);
// expr::problem_text gives the sentence where one is shown.
#pragma once

#include <string_view>
#include <vector>

#include "core/expr/problems.h"
#include "core/expr/syntax.h"
#include "core/model/node.h"

namespace kiv {

struct ExpressionWarning {
  int line = 0;  // 1-based
  // The stretch of the raw source line the problem is about, in code
  // points from the line's start: [begin, end), never empty.
  int begin = 0, end = 0;
  expr::Problem problem;  // its begin and end are bytes of the expression text
};

// One value a statement takes, with the meaning of `and` the run compiles
// it with (core/interp/plan.cpp: the right of "=" and print( ) join texts).
struct StatementExpression {
  std::string_view text;
  expr::AndMeans and_means;
};

// Appends the value texts of one statement, in the order they stand on its
// line (an element's position before the value, x before y, arguments in
// order).
void expressions_of(const Node& node, std::vector<StatementExpression>& out);

// The problems of every expression of `statements`: bodies, branches, touch
// handlers and function bodies included, each statement once. `source` is
// the program text the statements were parsed from; the lines are read from
// it to place each problem. Sorted by line, then column.
std::vector<ExpressionWarning> expression_warnings(const NodeList& statements, std::string_view source);

}  // namespace kiv
