/*
 * Holds the operator table and the lookups over it. Each lookup scans the rows from the top and
 * returns the first match, so row order is part of the behavior. The returned pointers and
 * references lead into the constant table and stay valid throughout the run.
 */
#include "core/expr/operators.h"

#include <array>

namespace kiv::expr {

namespace {

// Lower-case words come before their upper-case forms, which makes operator_of(BinOp::Or) return
// the row spelled "or".
constexpr std::array kOperators{
    Operator{"or", BinOp::Or, Level::Or, Gate::KivIf},      Operator{"OR", BinOp::Or, Level::Or, Gate::KivIf},
    Operator{"and", BinOp::And, Level::And, Gate::KivIf},   Operator{"AND", BinOp::And, Level::And, Gate::KivIf},
    Operator{"!=", BinOp::Ne, Level::Compare, Gate::None},  Operator{">=", BinOp::Ge, Level::Compare, Gate::KivIf},
    Operator{"<=", BinOp::Le, Level::Compare, Gate::KivIf}, Operator{">", BinOp::Gt, Level::Compare, Gate::KivIf},
    Operator{"<", BinOp::Lt, Level::Compare, Gate::KivIf},  Operator{"=", BinOp::Eq, Level::Compare, Gate::None},
    Operator{"+", BinOp::Add, Level::Sum, Gate::None},      Operator{"-", BinOp::Sub, Level::Sum, Gate::None},
    Operator{"*", BinOp::Mul, Level::Product, Gate::None},  Operator{"/", BinOp::Div, Level::Product, Gate::None},
    Operator{"%", BinOp::Mod, Level::Product, Gate::None},
};

bool is_word(std::string_view s) {
  return !s.empty() && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
}

}  // namespace

std::span<const Operator> operators() { return kOperators; }

const Operator* symbol_at(std::string_view s) {
  // Word rows are left out because a prefix match would find "or" at the start of "order".
  for (const Operator& o : kOperators)
    if (!is_word(o.spelling) && s.starts_with(o.spelling)) return &o;
  return nullptr;
}

const Operator* word_operator(std::string_view word) {
  for (const Operator& o : kOperators)
    if (is_word(o.spelling) && word == o.spelling) return &o;
  return nullptr;
}

const Operator& operator_of(BinOp op) {
  for (const Operator& o : kOperators)
    if (o.op == op) return o;
  // Every BinOp enumerator has a row, so this is reached only for a value outside the enumeration.
  return kOperators[0];
}

}  // namespace kiv::expr
