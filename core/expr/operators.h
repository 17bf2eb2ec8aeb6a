// The operators of KIV expressions, once: their spelling, what they do, how
// tightly they bind and the import that switches them on. The lexer, the
// parser, the editor's checks and the reference all read this table.
//
// Binding, loosest first: `or`, `and`, the comparisons, `+ -`, `* / %`;
// a unary minus binds tighter than all of them. `and` and `or` are words,
// written all lower case or all upper case.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kiv::expr {

enum class BinOp : uint8_t { Or, And, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, Mod };

enum class Level : uint8_t { Or = 1, And, Compare, Sum, Product };

// What a program must import before an operator works.
enum class Gate : uint8_t { None, KivIf };

struct Operator {
  std::string_view spelling;
  BinOp op;
  Level level;
  Gate gate;
};

// Every binary operator; a symbol's longer spelling comes before its prefix
// (">=" before ">"), so the first row that matches is the token.
std::span<const Operator> operators();

// The row of a symbol at the start of `s` (not the words), or null.
const Operator* symbol_at(std::string_view s);
// The row of a word (`and`, `AND`, `or`, `OR`), or null.
const Operator* word_operator(std::string_view word);
const Operator& operator_of(BinOp op);

constexpr bool is_comparison(BinOp op) { return op >= BinOp::Eq && op <= BinOp::Ge; }
constexpr bool is_ordering(BinOp op) { return op >= BinOp::Lt && op <= BinOp::Ge; }

}  // namespace kiv::expr
