// The expression parser: one function per binding level of the operator
// table, loosest first, each looping over its operators so that a long sum
// costs no recursion. Problems are collected, not thrown: the first one that
// breaks the expression makes the whole tree Broken, and the run reports it
// when the expression is reached.
#include <algorithm>

#include "core/expr/lexer.h"
#include "core/expr/syntax.h"

namespace kiv::expr {

namespace {

// Reads all tokens up front and walks them with one cursor. Control runs from top() through
// logic_or, logic_and, comparison, sum, product, unary and postfix to primary, which comes back to
// the loosest level through enclosed() and group() for whatever stands in brackets. Each level
// leaves the cursor on the first token it can't use, and its caller decides whether that token
// fits.
class Parser {
 public:
  Parser(std::string_view text, AndMeans and_means) : text_(text), tokens_(tokenize(text)), and_means_(and_means) {}

  // Call it once per parser: it moves the collected problems out and leaves the cursor at the end
  // of what was read.
  Parsed run() {
    Parsed out;
    SyntaxPtr root = top();
    // top() stops at the first token that continues nothing. In "a b" that is "b", which becomes
    // an Unexpected problem with detail "b".
    if (!failed_ && peek().kind != TokenKind::End) unexpected(peek());
    // A zero divisor matters only in an expression that runs at all.
    if (!failed_) problems_.insert(problems_.end(), zero_divisors_.begin(), zero_divisors_.end());
    out.problems = std::move(problems_);
    // Whatever was built before the failure is dropped. The root becomes one Broken node over the
    // whole text, so half-filled nodes and stale ends in a failed parse never leave the parser.
    if (failed_) {
      root = node(SyntaxKind::Broken, 0, static_cast<uint32_t>(text_.size()));
    }
    out.root = std::move(root);
    return out;
  }

 private:
  // Clamped to the last token, so looking ahead near the end gives that token again. This relies
  // on tokens_ never being empty and on its last token being End.
  const Token& peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
  // Does not step past the last token, so taking End returns it again. The reference stays valid
  // for the parser's life because tokens_ is not changed after construction.
  const Token& take() {
    const Token& t = peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
  }
  bool at(TokenKind k) const { return peek().kind == k; }
  bool at_op(Level level) const { return at(TokenKind::Operator) && peek().op->level == level; }

  SyntaxPtr node(SyntaxKind kind, uint32_t begin, uint32_t end) {
    auto s = std::make_unique<Syntax>();
    s->kind = kind;
    s->begin = begin;
    s->end = end;
    return s;
  }
  // Only the first breaking problem is recorded, as later ones are mostly its consequences;
  // warnings already in problems_ stay. The stretch is at least one byte wide: an End token at
  // 5..5 is reported as 5..6, one past the text.
  SyntaxPtr broken(ProblemKind kind, const Token& at, std::string detail = {}) {
    if (!failed_) problems_.push_back({kind, at.begin, std::max(at.end, at.begin + 1), std::move(detail)});
    failed_ = true;
    return node(SyntaxKind::Broken, at.begin, at.end);
  }
  void unexpected(const Token& t) {
    switch (t.kind) {
      case TokenKind::UnclosedQuote: broken(ProblemKind::UnclosedQuote, t); break;
      case TokenKind::DoubleEquals: broken(ProblemKind::DoubleEquals, t); break;
      case TokenKind::Unknown: broken(ProblemKind::UnknownSymbol, t, std::string(t.text)); break;
      default: broken(ProblemKind::Unexpected, t, std::string(t.text)); break;
    }
  }

  // The whole text: with `and` joining texts, the parts between the words.
  SyntaxPtr top() {
    if (at(TokenKind::End)) return broken(ProblemKind::Empty, peek());
    SyntaxPtr first = logic_or();
    // In Concat mode left_chain leaves a top-level `and` untaken, so it is still waiting here. "a
    // and b or c" gives a Concat of "a" and "b or c", since each part is a whole logic_or().
    if (and_means_ != AndMeans::Concat || !at_op(Level::And)) return first;
    auto concat = node(SyntaxKind::Concat, first->begin, first->end);
    concat->kids.push_back(std::move(first));
    while (!failed_ && at_op(Level::And)) {
      take();
      concat->kids.push_back(logic_or());
    }
    concat->end = concat->kids.back()->end;
    return concat;
  }

  // Nested groups: their own `and` is logical.
  SyntaxPtr group() {
    // Saved and put back so that a group inside one part of a Concat does not change how the next
    // top-level `and` is read.
    const AndMeans outer = and_means_;
    and_means_ = AndMeans::Logic;
    SyntaxPtr e = logic_or();
    and_means_ = outer;
    return e;
  }

  // The depth is that of the left-leaning tree, which grows by one with each operator of a chain.
  // Beyond the limit both operands are dropped and a childless TooDeep node covers their stretch,
  // so nothing that walks the tree has to go deeper.
  SyntaxPtr binary(SyntaxPtr left, BinOp op, SyntaxPtr right, int depth) {
    if (depth > kMaxDepth) return node(SyntaxKind::TooDeep, left->begin, right->end);
    auto b = node(SyntaxKind::Binary, left->begin, right->end);
    b->op = op;
    b->kids.push_back(std::move(left));
    b->kids.push_back(std::move(right));
    return b;
  }

  // Left-grouped chains of one level: `or`, `and`, the comparisons.
  template <class Next>
  SyntaxPtr left_chain(Level level, Next next) {
    SyntaxPtr left = (this->*next)();
    // The first operator makes depth 2, so the 400th operator of one chain reaches 401 and turns
    // the result into TooDeep.
    int depth = 1;
    while (!failed_ && at_op(level)) {
      // This `and` joins texts and belongs to top(). With nesting_ above zero the parser is inside
      // a bracket or behind a sign, where it stays logical.
      if (level == Level::And && and_means_ == AndMeans::Concat && nesting_ == 0) break;
      const Token& op = take();
      // Reported at the operator, not at the end of the text, so that the mark falls on something
      // visible.
      if (at(TokenKind::End)) return broken(ProblemKind::MissingOperand, op);
      SyntaxPtr right = (this->*next)();
      left = binary(std::move(left), op.op->op, std::move(right), ++depth);
    }
    if (!failed_ && level == Level::Compare && at(TokenKind::DoubleEquals))
      return broken(ProblemKind::DoubleEquals, peek());
    return left;
  }

  SyntaxPtr logic_or() { return left_chain(Level::Or, &Parser::logic_and); }
  SyntaxPtr logic_and() { return left_chain(Level::And, &Parser::comparison); }
  SyntaxPtr comparison() {
    SyntaxPtr e = left_chain(Level::Compare, &Parser::sum);
    // A sum or product of two operands is a Binary node as well, so the operator has to be tested,
    // not just the kind.
    if (!failed_ && e->kind == SyntaxKind::Binary && is_ordering(e->op)) note_text_ordering(*e);
    return e;
  }

  // A text literal that reads as no number, ordered against something: it
  // runs, and fails, so the editor says so first.
  void note_text_ordering(const Syntax& e) {
    for (const SyntaxPtr& side : e.kids)
      if (side->kind == SyntaxKind::Literal && side->value.is_text() && !read_number(side->value.text()))
        problems_.push_back({ProblemKind::TextOrdering, side->begin, side->end, side->value.text()});
  }

  // A literal zero after "/" or "%": it runs, and fails, so the editor says
  // so first.
  void note_zero_divisors(const Syntax& chain) {
    for (size_t i = 0; i < chain.ops.size(); ++i) {
      if (chain.ops[i] != BinOp::Div && chain.ops[i] != BinOp::Mod) continue;
      // kids holds one more element than ops, and ops[i] stands between kids[i] and kids[i + 1],
      // so this index is always in range.
      const Syntax& divisor = *chain.kids[i + 1];
      if (divisor.kind != SyntaxKind::Literal || !divisor.value.is_number() || divisor.value.is_flag() ||
          divisor.value.to_double() != 0)
        continue;
      // Quotes only the operand just before the operator: for "6 / 2 / 0" the detail is "2 / 0".
      const std::string_view division = text_.substr(chain.kids[i]->begin, divisor.end - chain.kids[i]->begin);
      zero_divisors_.push_back({ProblemKind::DivisionByZero, divisor.begin, divisor.end, std::string(division)});
    }
  }

  // Runs of + - and of * / %: one node with its operands in order.
  SyntaxPtr run_of(Level level, SyntaxPtr (Parser::*next)()) {
    SyntaxPtr first = (this->*next)();
    if (failed_ || !at_op(level)) return first;
    auto chain = node(SyntaxKind::Chain, first->begin, first->end);
    chain->kids.push_back(std::move(first));
    while (!failed_ && at_op(level)) {
      const Token& op = take();
      if (at(TokenKind::End)) return broken(ProblemKind::MissingOperand, op);
      chain->ops.push_back(op.op->op);
      chain->kids.push_back((this->*next)());
    }
    chain->end = chain->kids.back()->end;
    // Must come before the ops are cleared below, because it reads the operators from there.
    note_zero_divisors(*chain);
    if (chain->kids.size() == 2) {
      chain->kind = SyntaxKind::Binary;
      chain->op = chain->ops[0];
      chain->ops.clear();
    }
    return chain;
  }
  SyntaxPtr sum() { return run_of(Level::Sum, &Parser::product); }
  SyntaxPtr product() { return run_of(Level::Product, &Parser::unary); }

  // Signs bind tighter than * and looser than an index, so "-a[0]" negates the element and "2 *
  // -3" needs no parentheses. Each sign counts as one level of nesting until its operand is read.
  SyntaxPtr unary() {
    if (!at(TokenKind::Operator) || (peek().op->op != BinOp::Sub && peek().op->op != BinOp::Add)) return postfix();
    const Token& sign = take();
    const bool minus = sign.op->op == BinOp::Sub;
    if (at(TokenKind::End)) return broken(ProblemKind::MissingOperand, sign);
    if (++nesting_ > kMaxDepth) {
      // Signs beyond the limit are passed over in a loop, not a recursion.
      while (at(TokenKind::Operator) && (peek().op->op == BinOp::Sub || peek().op->op == BinOp::Add)) take();
      SyntaxPtr rest = postfix();
      --nesting_;
      return node(SyntaxKind::TooDeep, sign.begin, rest->end);
    }
    SyntaxPtr operand = unary();
    --nesting_;
    // A plus adds no node; the operand's stretch is only widened to take in the sign.
    if (!minus) {
      operand->begin = sign.begin;
      return operand;
    }
    // A negative number is a literal of its own.
    if (operand->kind == SyntaxKind::Literal && operand->value.is_number() && !operand->value.is_flag()) {
      Value& v = operand->value;
      // INT64_MIN has no positive counterpart in 64 bits, so negating it as an integer would
      // overflow; it goes on to the double branch. Because the result is again a literal, "--5"
      // folds to 5 with the stretch of all three characters.
      if (v.is_int() && v.as_int() != INT64_MIN)
        v = Value(-v.as_int());
      else if (v.is_decimal())
        v = Value(-v.as_decimal());
      else
        v = Value(-v.to_double());
      operand->begin = sign.begin;
      return operand;
    }
    auto neg = node(SyntaxKind::Negate, sign.begin, operand->end);
    neg->kids.push_back(std::move(operand));
    return neg;
  }

  SyntaxPtr postfix() {
    SyntaxPtr e = primary();
    // Each round wraps what was read so far, so "a[0][1]" becomes an Index whose first kid is the
    // Index for "a[0]".
    while (!failed_ && at(TokenKind::OpenBracket)) {
      take();
      auto index = node(SyntaxKind::Index, e->begin, e->end);
      index->kids.push_back(std::move(e));
      index->kids.push_back(enclosed(TokenKind::CloseBracket, ProblemKind::MissingCloseBracket));
      index->end = last_end_;
      e = std::move(index);
    }
    return e;
  }

  // What stands between an opening token already taken and its closing one.
  SyntaxPtr enclosed(TokenKind close, ProblemKind missing) {
    if (++nesting_ > kMaxDepth) return skip_group(close);
    if (at(TokenKind::End)) {
      --nesting_;
      return broken(missing, peek());
    }
    SyntaxPtr e = group();
    --nesting_;
    if (failed_) return e;
    if (!at(close)) {
      if (at(TokenKind::End)) return broken(missing, peek());
      unexpected(peek());
      // unexpected() has already set failed_, so the position of this node doesn't matter.
      return node(SyntaxKind::Broken, 0, 0);
    }
    last_end_ = take().end;
    return e;
  }

  // A group nested beyond the limit: passed over to its closing token.
  SyntaxPtr skip_group(TokenKind close) {
    const uint32_t begin = peek().begin;
    int open = 1;
    while (!at(TokenKind::End)) {
      const TokenKind k = take().kind;
      if (k == TokenKind::Open || k == TokenKind::OpenBracket) ++open;
      if ((k == TokenKind::Close || k == TokenKind::CloseBracket) && --open == 0) break;
    }
    --nesting_;
    (void)close;
    last_end_ = peek().begin;
    return node(SyntaxKind::TooDeep, begin, last_end_);
  }

  SyntaxPtr primary() {
    const Token& t = peek();
    switch (t.kind) {
      case TokenKind::Literal: {
        take();
        auto lit = node(SyntaxKind::Literal, t.begin, t.end);
        lit->value = t.value;
        last_end_ = t.end;
        return lit;
      }
      case TokenKind::Open: {
        take();
        SyntaxPtr inner = enclosed(TokenKind::Close, ProblemKind::MissingCloseParen);
        // Widened to include the parentheses, so that quoting the node shows "(a + b)" and not "a
        // + b". The kind stays that of the inner expression.
        if (!failed_) {
          inner->begin = t.begin;
          inner->end = last_end_;
        }
        return inner;
      }
      case TokenKind::OpenBracket: return list();
      case TokenKind::Name: return named();
      case TokenKind::End: return broken(ProblemKind::MissingOperand, t);
      case TokenKind::Operator:
      case TokenKind::Close:
      case TokenKind::CloseBracket:
      case TokenKind::Comma:
        // An operator at the very start, as in "* 3", is Unexpected and quoted. Later on, as in "2
        // + * 3", it means the operand before it is missing.
        if (pos_ > 0 && t.kind == TokenKind::Operator) return broken(ProblemKind::MissingOperand, t);
        unexpected(t);
        return node(SyntaxKind::Broken, t.begin, t.end);
      default: unexpected(t); return node(SyntaxKind::Broken, t.begin, t.end);
    }
  }

  SyntaxPtr list() {
    const Token& open = take();
    auto l = node(SyntaxKind::List, open.begin, open.end);
    if (++nesting_ > kMaxDepth) return skip_group(TokenKind::CloseBracket);
    if (at(TokenKind::CloseBracket)) {
      l->end = take().end;
      --nesting_;
      return l;
    }
    while (!failed_) {
      // A comma or the closing bracket where an element should start marks a gap, so "[1,]" gives
      // 1 and an EmptyItem, and "[,]" gives two. This is a warning: failed_ stays unset and
      // reading goes on. "[]" has returned above as a list without elements.
      if (at(TokenKind::Comma) || at(TokenKind::CloseBracket)) {
        l->kids.push_back(node(SyntaxKind::EmptyItem, peek().begin, peek().begin));
        problems_.push_back({ProblemKind::EmptyItem, peek().begin, peek().end, {}});
      } else if (at(TokenKind::End)) {
        --nesting_;
        return broken(ProblemKind::MissingCloseBracket, peek());
      } else {
        l->kids.push_back(group());
      }
      if (failed_) break;
      if (at(TokenKind::Comma)) {
        take();
        continue;
      }
      if (at(TokenKind::CloseBracket)) {
        l->end = take().end;
        last_end_ = l->end;
        break;
      }
      if (at(TokenKind::End)) {
        --nesting_;
        return broken(ProblemKind::MissingCloseBracket, peek());
      }
      // Sets failed_, which ends the loop, so nesting_ is still lowered below.
      unexpected(peek());
    }
    --nesting_;
    return l;
  }

  // A name, or one of the forms that begin with one: x( ) y( ) len( ) bm/.
  SyntaxPtr named() {
    const Token& t = take();
    last_end_ = t.end;
    // The special forms need "(" right after the name; without it x, y and len are ordinary
    // variable names.
    const bool call = at(TokenKind::Open);
    if (call && (t.text == "x" || t.text == "X" || t.text == "y" || t.text == "Y")) {
      take();
      // Exactly one name and the closing parenthesis may follow, so "x(a)" is read and "x(a + 1)"
      // is a BadCoord.
      if (!at(TokenKind::Name) || peek(1).kind != TokenKind::Close) return broken(ProblemKind::BadCoord, t);
      auto c = node(SyntaxKind::Coord, t.begin, t.end);
      c->x_axis = t.text == "x" || t.text == "X";
      c->name = std::string(take().text);
      c->end = last_end_ = take().end;
      return c;
    }
    if (call && t.text == "len") {
      take();
      auto l = node(SyntaxKind::Len, t.begin, t.end);
      l->kids.push_back(enclosed(TokenKind::Close, ProblemKind::MissingCloseParen));
      l->end = last_end_;
      return l;
    }
    if (call) return broken(ProblemKind::CallNotAllowed, t, std::string(t.text));
    // Caught before product() sees the "/", which would otherwise read a division. Without a "/"
    // after it, bm is an ordinary name.
    if (t.text == "bm" && at(TokenKind::Operator) && peek().op->op == BinOp::Div) return random(t);
    auto n = node(SyntaxKind::Name, t.begin, t.end);
    n->name = std::string(t.text);
    return n;
  }

  // bm/LO/HI, each bound a whole number (with its sign) or a name.
  SyntaxPtr random(const Token& bm) {
    auto r = node(SyntaxKind::Random, bm.begin, bm.end);
    for (int i = 0; i < 2; ++i) {
      if (!at(TokenKind::Operator) || peek().op->op != BinOp::Div) return broken(ProblemKind::BadRandom, bm);
      take();
      bool minus = false;
      if (at(TokenKind::Operator) && (peek().op->op == BinOp::Sub || peek().op->op == BinOp::Add)) {
        minus = take().op->op == BinOp::Sub;
      }
      const Token& b = take();
      if (b.kind == TokenKind::Literal && b.value.is_int()) {
        auto lit = node(SyntaxKind::Literal, b.begin, b.end);
        lit->value = Value(minus ? -b.value.as_int() : b.value.as_int());
        r->kids.push_back(std::move(lit));
      } else if (b.kind == TokenKind::Name && !minus) {
        auto n = node(SyntaxKind::Name, b.begin, b.end);
        n->name = std::string(b.text);
        r->kids.push_back(std::move(n));
      } else {
        return broken(ProblemKind::BadRandom, bm);
      }
      r->end = last_end_ = b.end;
    }
    return r;
  }

  // A view: the caller's text must outlive the parser. All node and problem positions are byte
  // offsets into it.
  std::string_view text_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  AndMeans and_means_;
  // Open groups, lists and signs around the cursor. Zero means top level, which left_chain()
  // relies on, so each increment needs its decrement on every return path.
  int nesting_ = 0;
  uint32_t last_end_ = 0;
  // Never cleared once set. The loops test it, so the parser unwinds without reading further
  // operands.
  bool failed_ = false;
  std::vector<Problem> problems_;
  std::vector<Problem> zero_divisors_;
};

}  // namespace

Parsed parse(std::string_view text, AndMeans and_means) { return Parser(text, and_means).run(); }

// Counting starts at zero at `from`, so `from` must lie outside quotes and brackets. For
// "a[1/2]/b" and "/" the answer is 6, as the slash at 3 is inside the bracket. A closing bracket
// with no opening one is ignored, and a quote left open gives npos.
size_t find_top_level(std::string_view text, char separator, size_t from) {
  int depth = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const size_t close = text.find(c, i + 1);
      if (close == std::string_view::npos) return std::string_view::npos;
      i = close;
    } else if (c == '(' || c == '[') {
      ++depth;
    } else if ((c == ')' || c == ']') && depth > 0) {
      --depth;
    } else if (c == separator && depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace kiv::expr
