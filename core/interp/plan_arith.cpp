// Compiling arithmetic: a text of operands joined by + - * /, with
// parentheses and signs, into a tree of sums and products.
//
// A sum or a product is one node holding its terms in order, so a long chain
// such as 1 + 1 + ... + 1 nests no deeper than a single operator; only
// parentheses and signs nest, and they count toward the expression depth.
#include <cctype>

#include "core/interp/failure.h"
#include "core/interp/plan.h"
#include "core/interp/quotes.h"
#include "core/model/text.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

using ExprBox = std::unique_ptr<Expr>;

struct Token {
  enum class Kind { Atom, Op, Open, Close };
  Kind kind;
  std::string_view text;
};

bool is_op(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }
bool ends_atom(char c) { return c == ' ' || c == '\t' || is_op(c) || c == '(' || c == ')' || c == '"' || c == '\''; }

// A decimal's mantissa that waits for its exponent's sign: "1.5e" of 1.5e-3.
bool awaits_exponent_sign(std::string_view atom) {
  static const Regex re(R"(^\d*\.\d*[eE]$)");
  return re.match(atom);
}

// Splits the text into atoms, operators and parentheses. A quoted text is one
// atom; an unclosed quote makes the text no arithmetic.
bool tokenize(std::string_view s, std::vector<Token>& out) {
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (is_op(c)) {
      out.push_back({Token::Kind::Op, s.substr(i, 1)});
      ++i;
    } else if (c == '(' || c == ')') {
      out.push_back({c == '(' ? Token::Kind::Open : Token::Kind::Close, s.substr(i, 1)});
      ++i;
    } else if (c == '"' || c == '\'') {
      const size_t close = s.find(c, i + 1);
      if (close == std::string_view::npos) return false;
      out.push_back({Token::Kind::Atom, s.substr(i, close + 1 - i)});
      i = close + 1;
    } else {
      size_t end = i;
      while (end < s.size() && !ends_atom(s[end])) ++end;
      if (end + 1 < s.size() && (s[end] == '+' || s[end] == '-') &&
          std::isdigit(static_cast<unsigned char>(s[end + 1])) && awaits_exponent_sign(s.substr(i, end - i))) {
        end += 1;
        while (end < s.size() && !ends_atom(s[end])) ++end;
      }
      out.push_back({Token::Kind::Atom, s.substr(i, end - i)});
      i = end;
    }
  }
  return true;
}

ExprBox make(Expr::Op op) {
  auto e = std::make_unique<Expr>();
  e->op = op;
  return e;
}

bool is_coord_head(std::string_view t) { return t == "x" || t == "X" || t == "y" || t == "Y"; }

// Recursive descent over the tokens:
//   sum     := product (('+' | '-') product)*
//   product := signed (('*' | '/') signed)*
//   signed  := ('+' | '-') signed | primary
//   primary := atom | '(' sum ')'
class Parser {
 public:
  Parser(std::vector<Token> tokens, int depth, ArithAtoms atoms)
      : tokens_(std::move(tokens)), depth_(depth), atoms_(atoms) {}

  // Nesting beyond the limit is arithmetic all the same: it ends the run
  // when it is evaluated.
  ExprBox parse() {
    ExprBox e = sum(depth_);
    if (too_deep_) return make(Expr::Op::TooDeep);
    if (!e || pos_ != tokens_.size()) return nullptr;
    return e;
  }
  bool computed() const { return computed_; }

 private:
  const Token* peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
  bool next_is(Token::Kind k) const { return peek() && peek()->kind == k; }
  bool next_is_op(std::string_view ops) const {
    return next_is(Token::Kind::Op) && ops.find(peek()->text[0]) != std::string_view::npos;
  }

  // Terms joined by the operators of one level, as one node.
  template <typename Operand>
  ExprBox chain(std::string_view ops, int depth, Operand operand) {
    const size_t start = pos_;
    ExprBox first = (this->*operand)(depth);
    if (!first || !next_is_op(ops)) return first;
    auto e = make(Expr::Op::Arith);
    e->terms.push_back({0, std::move(first)});
    while (next_is_op(ops)) {
      const char op = tokens_[pos_++].text[0];
      ExprBox rest = (this->*operand)(depth);
      if (!rest) return nullptr;
      e->terms.push_back({op, std::move(rest)});
    }
    e->text = span(start);
    computed_ = true;
    return e;
  }

  ExprBox sum(int depth) { return chain("+-", depth, &Parser::product); }
  ExprBox product(int depth) { return chain("*/", depth, &Parser::signed_operand); }

  ExprBox signed_operand(int depth) {
    if (!next_is_op("+-")) return primary(depth);
    if (depth >= kMaxExprDepth) return give_up_too_deep();
    check_stack();
    const size_t start = pos_;
    const char sign = tokens_[pos_++].text[0];
    ExprBox operand = signed_operand(depth + 1);
    if (!operand) return nullptr;
    auto e = make(Expr::Op::Arith);
    e->terms.push_back({sign, std::move(operand)});
    e->text = span(start);
    computed_ = true;
    return e;
  }

  ExprBox primary(int depth) {
    if (next_is(Token::Kind::Open)) {
      if (depth >= kMaxExprDepth) return give_up_too_deep();
      check_stack();
      ++pos_;
      ExprBox inner = sum(depth + 1);
      if (!inner || !next_is(Token::Kind::Close)) return nullptr;
      ++pos_;
      computed_ = true;
      return inner;
    }
    if (!next_is(Token::Kind::Atom)) return nullptr;
    return atom(tokens_[pos_++].text);
  }

  ExprBox atom(std::string_view t) {
    if (auto q = quoted_literal(t)) {
      auto e = make(Expr::Op::Const);
      e->value = Value(*q);
      return e;
    }
    if (auto n = number_literal(t)) {
      auto e = make(Expr::Op::Const);
      e->value = std::move(*n);
      return e;
    }
    if (atoms_ == ArithAtoms::Condition) {
      if (!text::is_identifier(t)) return nullptr;
      if (is_coord_head(t) && next_is(Token::Kind::Open)) return coord_read(t);
    }
    auto e = make(Expr::Op::Var);
    e->name = intern(t);
    return e;
  }

  // x(NAME) inside a condition's arithmetic.
  ExprBox coord_read(std::string_view head) {
    if (pos_ + 2 >= tokens_.size() || tokens_[pos_ + 1].kind != Token::Kind::Atom ||
        tokens_[pos_ + 2].kind != Token::Kind::Close || !text::is_name(tokens_[pos_ + 1].text))
      return nullptr;
    auto e = make(Expr::Op::Coord);
    e->x_axis = head == "x" || head == "X";
    e->object = std::string(tokens_[pos_ + 1].text);
    e->text = std::string(head) + "(" + e->object + ")";
    pos_ += 3;
    return e;
  }

  ExprBox give_up_too_deep() {
    too_deep_ = computed_ = true;
    return nullptr;
  }

  // The source text from token `start` to the last one read.
  std::string span(size_t start) const {
    const char* begin = tokens_[start].text.data();
    const std::string_view last = tokens_[pos_ - 1].text;
    return std::string(begin, static_cast<size_t>(last.data() + last.size() - begin));
  }

  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int depth_;
  ArithAtoms atoms_;
  bool computed_ = false;
  bool too_deep_ = false;
};

// `bm/1/10` is the random form, never a division.
bool is_random_form(std::string_view s) {
  static const Regex re(R"(^bm\s*/)");
  return re.match(s);
}

}  // namespace

ArithParse parse_arith(std::string_view raw, int depth, ArithAtoms atoms) {
  const std::string_view s = text::trim(raw);
  std::vector<Token> tokens;
  if (s.empty() || is_random_form(s) || !tokenize(s, tokens)) return {};
  Parser p(std::move(tokens), depth, atoms);
  ExprBox e = p.parse();
  if (!e) return {};
  return {std::move(e), p.computed()};
}

}  // namespace kiv
