/*
 * Splits an expression into tokens in one pass from left to right. Each turn of the loop in
 * tokenize looks at the character at i, tries the token forms in a fixed order and moves i past
 * what it took. Bad input raises no error here but becomes an UnclosedQuote or Unknown token.
 * Token texts are views into the input, which must outlive them, and begin and end are byte
 * offsets.
 */
#include "core/expr/lexer.h"

#include "core/model/text.h"

namespace kiv::expr {

namespace {

bool is_digit_at(std::string_view s, size_t i) {
  if (i >= s.size()) return false;
  size_t j = i;
  return text::digit_value(text::next_cp(s, j)) >= 0;
}

// Past a run of decimal digits (any script's) from i.
size_t skip_digits(std::string_view s, size_t i) {
  while (i < s.size()) {
    size_t j = i;
    if (text::digit_value(text::next_cp(s, j)) < 0) break;
    i = j;
  }
  return i;
}

// A number: digits with at most one point, and after a point an optional
// exponent (1.5e3); a whole number has no exponent, so 1e3 is a number and
// a name.
size_t number_end(std::string_view s, size_t i) {
  i = skip_digits(s, i);
  if (i < s.size() && s[i] == '.') {
    i = skip_digits(s, i + 1);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      size_t j = i + 1;
      if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
      // The exponent is taken only if a digit follows the letter and sign; otherwise i stays
      // before the letter. "1.5e-3" is one number of six bytes, while "1.5e" ends at 3 and leaves
      // "e" to become a name.
      if (is_digit_at(s, j)) i = skip_digits(s, j);
    }
  }
  return i;
}

}  // namespace

std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  auto push = [&](TokenKind kind, size_t begin, size_t end) -> Token& {
    Token& t = out.emplace_back();
    t.kind = kind;
    t.begin = static_cast<uint32_t>(begin);
    t.end = static_cast<uint32_t>(end);
    t.text = s.substr(begin, end - begin);
    return t;
  };
  while (i < s.size()) {
    size_t next = i;
    const char32_t c = text::next_cp(s, next);
    if (text::is_space(c)) {
      i = next;
      continue;
    }
    const size_t begin = i;
    if (c == '"' || c == '\'') {
      // There are no escapes: the text runs to the next quote of the same sort, so "it's" in
      // double quotes is one literal. The token's text includes the quotes, its value does not.
      const size_t close = s.find(static_cast<char>(c), i + 1);
      if (close == std::string_view::npos) {
        push(TokenKind::UnclosedQuote, begin, s.size());
        break;
      }
      push(TokenKind::Literal, begin, close + 1).value = Value(s.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    // A point starts a number only when a digit follows, as in ".5".
    if (text::digit_value(c) >= 0 || (c == '.' && is_digit_at(s, next))) {
      const size_t end = number_end(s, i);
      Token& t = push(TokenKind::Literal, begin, end);
      if (auto n = number_literal(t.text))
        t.value = std::move(*n);
      else
        t.kind = TokenKind::Unknown;
      i = end;
      continue;
    }
    if (text::is_name_start(c)) {
      size_t end = next;
      while (end < s.size()) {
        size_t j = end;
        if (!text::is_name_char(text::next_cp(s, j))) break;
        end = j;
      }
      Token& t = push(TokenKind::Name, begin, end);
      // The whole name is compared, so "order" stays a name although it begins with "or".
      if (const Operator* op = word_operator(t.text)) {
        t.kind = TokenKind::Operator;
        t.op = op;
      }
      i = end;
      continue;
    }
    // Must come before symbol_at, whose "=" row would otherwise match and split "==" into two
    // operators.
    if (s.substr(i).starts_with("==")) {
      push(TokenKind::DoubleEquals, begin, i + 2);
      i += 2;
      continue;
    }
    if (const Operator* op = symbol_at(s.substr(i))) {
      push(TokenKind::Operator, begin, i + op->spelling.size()).op = op;
      i += op->spelling.size();
      continue;
    }
    TokenKind kind = TokenKind::Unknown;
    switch (c) {
      case '(': kind = TokenKind::Open; break;
      case ')': kind = TokenKind::Close; break;
      case '[': kind = TokenKind::OpenBracket; break;
      case ']': kind = TokenKind::CloseBracket; break;
      case ',': kind = TokenKind::Comma; break;
      default: break;
    }
    // Ends at next, not at i + 1, so that a character of several bytes becomes a single token.
    push(kind, begin, next);
    i = next;
  }
  // Added after an unclosed quote and for empty input too, so a reader can stop at End instead of
  // checking the size.
  push(TokenKind::End, s.size(), s.size());
  return out;
}

}  // namespace kiv::expr
