// The tokens of an expression.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/expr/operators.h"
#include "core/model/value.h"

namespace kiv::expr {

enum class TokenKind : uint8_t {
  Literal,       // a number or a quoted text: `value`
  Name,          // `text` is the name
  Operator,      // `op` (and, or and the symbols)
  DoubleEquals,  // ==
  Open,
  Close,  // ( )
  OpenBracket,
  CloseBracket,
  Comma,
  UnclosedQuote,  // a quote that runs to the end
  Unknown,        // a character that starts no token
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  uint32_t begin = 0, end = 0;
  std::string_view text;
  const Operator* op = nullptr;
  Value value;
};

std::vector<Token> tokenize(std::string_view s);

}  // namespace kiv::expr
