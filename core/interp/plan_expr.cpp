// Compiling an expression text: the steps of evaluation that depend on the
// text alone, decided once. What depends on the environment (variables, the
// `kiv-if` switch, the button list) is left to evaluation (eval.cpp).
#include "core/interp/failure.h"
#include "core/interp/plan.h"
#include "core/interp/quotes.h"
#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

using ExprBox = std::unique_ptr<Expr>;

ExprBox make(Expr::Op op) {
  auto e = std::make_unique<Expr>();
  e->op = op;
  return e;
}

// Copies the text, so the child does not depend on the parent's string or on the Match it was cut
// from. Nothing is compiled yet.
SubExprPtr sub(std::string_view text, int depth, SubExpr::Mode mode = SubExpr::Mode::Full) {
  return std::make_unique<SubExpr>(std::string(text), depth, mode);
}

// x(NAME) or y(NAME).
ExprBox coord_read(std::string_view s) {
  static const Regex re(with_names(R"(^[xXyY]\s*\(\s*({NAME})\s*\)\s*$)"));
  Match m;
  if (!re.match(s, &m)) return nullptr;
  auto e = make(Expr::Op::Coord);
  e->x_axis = s[0] == 'x' || s[0] == 'X';
  e->object = m.str(1);
  e->text = std::string(s);
  return e;
}

// The first " or " (else " OR ") outside quotes splits the text; failing
// that, the first " and " (else " AND ").
ExprBox logic(std::string_view raw, std::string_view s, int depth) {
  struct Op {
    bool is_or;
    std::string_view lower, upper;
  };
  // Trying "or" first makes it bind more loosely: a=1 and b=2 or c=3 splits into a=1 and b=2 on
  // the left and c=3 on the right.
  for (const Op& op : {Op{true, " or ", " OR "}, Op{false, " and ", " AND "}}) {
    long at = find_outside_quotes(s, op.lower);
    if (at < 0) at = find_outside_quotes(s, op.upper);
    if (at < 0) continue;
    const auto pos = static_cast<size_t>(at);
    auto e = make(Expr::Op::Logic);
    e->is_or = op.is_or;
    e->left = sub(s.substr(0, pos), depth + 1);
    // Both spellings have the same length, so the lower one's size fits either. In a or b or c the
    // right side is b or c, which splits again when compiled.
    e->right = sub(s.substr(pos + op.lower.size()), depth + 1);
    // Keeps the same depth, as it is the same text read another way. NoLogic stops it from coming
    // back here and building itself without end.
    e->off = sub(raw, depth, SubExpr::Mode::NoLogic);
    return e;
  }
  return nullptr;
}

// The operands are compiled in Full mode even under a NoLogic reading, so a=1 or b=2 read without
// the switch compares a with the text 1 or b=2, itself a Logic node.
ExprBox compare(const Match& m, bool negate, int depth) {
  auto e = make(Expr::Op::Compare);
  e->negate = negate;
  e->left = sub(text::trim(m.group(1)), depth + 1);
  e->right = sub(text::trim(m.group(2)), depth + 1);
  return e;
}

Order order_of(std::string_view op) {
  return op == ">=" ? Order::Ge : op == "<=" ? Order::Le : op == ">" ? Order::Gt : Order::Lt;
}

// The left side is a variable name, or a computation such as a * 2 (a lone
// number on the left stays no ordering).
ExprBox ordering(std::string_view raw, std::string_view s, int depth) {
  static const Regex re(with_names(R"(^({NAME})\s*(>=|<=|>|<)\s*(.+)$)"));
  static const Regex computed(R"(^([^<>]+?)\s*(>=|<=|>|<)\s*(.+)$)");
  Match m;
  auto e = make(Expr::Op::Ordering);
  if (re.match(s, &m)) {
    e->name = intern(m.group(1));
  } else if (computed.match(s, &m) && parse_arith(m.group(1), depth + 1, ArithAtoms::Condition).computed) {
    e->left = sub(m.group(1), depth + 1);
  } else {
    return nullptr;
  }
  e->order = order_of(m.group(2));
  e->right = sub(m.group(3), depth + 1);
  e->text = std::string(raw);
  return e;
}

// Steps from the quoted literal on: literals, names, != and =, orderings.
ExprBox operand_or_comparison(std::string_view raw, std::string_view s, int depth) {
  if (auto q = quoted_literal(s)) {
    auto e = make(Expr::Op::Const);
    e->value = Value(*q);
    return e;
  }
  if (auto n = number_literal(s)) {
    auto e = make(Expr::Op::Const);
    e->value = std::move(*n);
    return e;
  }
  if (text::is_identifier(s)) {
    auto e = make(Expr::Op::Var);
    e->name = intern(s);
    return e;
  }
  static const Regex neq(R"(^(.+?)\s*!=\s*(.+)$)");
  static const Regex eq(R"(^(.+?)\s*=\s*(.+)$)");
  Match m;
  if (neq.match(s, &m)) return compare(m, true, depth);
  const bool has_order_eq = s.find(">=") != std::string_view::npos || s.find("<=") != std::string_view::npos;
  if (!has_order_eq && eq.match(s, &m)) return compare(m, false, depth);
  if (auto e = ordering(raw, s, depth)) return e;
  if (ArithParse arith = parse_arith(s, depth, ArithAtoms::Condition); arith.computed) return std::move(arith.expr);
  auto e = make(Expr::Op::Fail);
  e->text = msg::cannot_evaluate(raw);
  return e;
}

}  // namespace

std::unique_ptr<const Expr> compile_expr(std::string_view raw, int depth, SubExpr::Mode mode) {
  // Returned as a node, not thrown, so the limit takes effect only if this level is evaluated.
  if (depth > kMaxExprDepth) return make(Expr::Op::TooDeep);
  check_stack();
  const std::string_view s = text::trim(raw);
  // NoLogic skips these steps because the Full reading of the same text has already ruled out the
  // first two, and the third is what it leaves out.
  if (mode == SubExpr::Mode::Full) {
    if (auto e = coord_read(s)) return e;
    if (s.find("==") != std::string_view::npos) {
      auto e = make(Expr::Op::Fail);
      e->text = "KIV 用单个 = 比较（如 if a=5:），不需要写 ==";
      return e;
    }
    if (auto e = logic(raw, s, depth)) return e;
  }
  return operand_or_comparison(raw, s, depth);
}

SubExpr::SubExpr(std::string text, int depth, Mode mode) : text_(std::move(text)), depth_(depth), mode_(mode) {}

const Expr& SubExpr::compile() const {
  // An exception from compile_expr, such as a nearly full stack, leaves once_ unset, so a later
  // call compiles again. ready_ is stored last, so get() cannot see an unfinished tree.
  std::call_once(once_, [this] {
    expr_ = compile_expr(text_, depth_, mode_);
    ready_.store(expr_.get(), std::memory_order_release);
  });
  return *expr_;
}

}  // namespace kiv
