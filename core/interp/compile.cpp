// Compiling an expression's tree into its Code: the functions that evaluate
// each node are picked here, once, by the node's kind and its operands.
#include <algorithm>
#include <atomic>

#include "core/interp/code_shapes.h"
#include "core/model/messages.h"
#include "core/model/text.h"

namespace kiv {

using expr::BinOp;
using expr::Syntax;
using expr::SyntaxKind;

namespace {

// The highest register count a finished compile has needed so far, shared by all threads. It
// starts at 1 and run() only ever raises it.
std::atomic<uint32_t> g_registers_needed{1};

}  // namespace

// Walks the syntax tree once and fills one Compiled, so an instance serves a single compile. A
// node is made before its operands, which numbers registers from the outside in: for `x + 1` the
// sum gets 0, `x` gets 1 and the literal 2. root_ has to be set before run().
class Compiler {
 public:
  Compiler(Compiled& out, Purpose purpose, std::string_view target) : out_(out), purpose_(purpose), target_(target) {}

  void run(const expr::Parsed& parsed) {
    if (parsed.broken()) {
      out_.root_ = broken(parsed);
    } else {
      out_.root_ = code(*parsed.root);
    }
    out_.registers_ = registers_;
    uint32_t seen = g_registers_needed.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends once another thread has stored as much.
    // With 7 registers here and 4 seen, a rival's 9 makes the exchange fail, `seen` becomes 9 and
    // nothing is written.
    while (seen < registers_ && !g_registers_needed.compare_exchange_weak(seen, registers_)) {
    }
  }

 private:
  Code& make(const Syntax* s) {
    // Each Code has its own allocation, so references and the a, b and kids pointers stay valid
    // while operands compiled later are added to codes_.
    out_.codes_.push_back(std::make_unique<Code>());
    Code& c = *out_.codes_.back();
    c.reg = registers_++;
    c.whole = &out_.text_;
    if (s) c.text = std::string(text::trim(expr::source_of(out_.text_, *s)));
    return c;
  }

  // Every code has all three ways to its result: the ones it lacks are made
  // from the one it has.
  static Code& finish(Code& c) {
    // The value comes first because the number and truth fallbacks go through it. A comparison
    // arrives with only a truth and gets value_from_truth and number_from_truth; a list arrives
    // with only a value and gets number_from_value and truth_from_value.
    if (!c.value && c.number) c.value = ops::value_from_number;
    if (!c.value && c.truth) c.value = ops::value_from_truth;
    if (!c.number)
      c.number = c.truth && c.value == ops::value_from_truth ? ops::number_from_truth : ops::number_from_value;
    if (!c.truth) c.truth = ops::truth_from_value;
    return c;
  }

  // Turns an error into an ordinary code, so compiling still succeeds and the message appears only
  // on evaluation. Here `text` holds the message, not the source.
  Code* failing(Said message) {
    Code& c = make(nullptr);
    c.value = ops::fail_value;
    c.text = std::move(message.text);
    c.fault = message.fault.kind;
    return &finish(c);
  }

  // A text that is no expression fails when it is reached, with the words
  // the place it stands in has always used.
  Code* broken(const expr::Parsed& parsed) {
    // Only the first problem is looked at; a double equals further down the list gets the general
    // message.
    const bool doubled = !parsed.problems.empty() && parsed.problems.front().kind == expr::ProblemKind::DoubleEquals;
    if (doubled) return failing(said(msg::double_equals()));
    if (purpose_ == Purpose::Assignment) return failing(msg::undefined_variable(text::trim(out_.text_)));
    return failing(msg::cannot_evaluate(out_.text_));
  }

  Code* code(const Syntax& s) {
    switch (s.kind) {
      case SyntaxKind::Literal: {
        Code& c = make(&s);
        c.k = s.value;
        // A text literal leaves `num` unset, which is why literal_number checks the kind of `k`
        // before using it.
        if (s.value.is_whole()) c.num = Num::of(s.value.to_whole());
        if (s.value.is_decimal()) c.num = Num::of(s.value.as_decimal());
        c.value = ops::literal_value;
        c.number = ops::literal_number;
        c.truth = ops::literal_truth;
        return &finish(c);
      }
      case SyntaxKind::Name: {
        Code& c = make(&s);
        c.name = intern(s.name);
        // The slot lets a plain frame find the variable by index; the name still serves the
        // failure message.
        c.slot = sym_index(c.name);
        c.value = ops::var_value;
        c.number = ops::var_number;
        c.truth = ops::var_truth;
        return &finish(c);
      }
      case SyntaxKind::EmptyItem: return failing(said(msg::list_empty_element(target_.empty() ? "列表" : target_)));
      case SyntaxKind::List: {
        Code& c = make(&s);
        for (const auto& kid : s.kids) c.kids.push_back(code(*kid));
        c.value = ops::list_value;
        return &finish(c);
      }
      case SyntaxKind::Negate: {
        Code& c = make(&s);
        c.a = code(*s.kids[0]);
        c.number = ops::negate_number;
        c.value = ops::negate_value;
        return &finish(c);
      }
      case SyntaxKind::Binary: return binary(s);
      case SyntaxKind::Chain: {
        Code& c = make(&s);
        for (const auto& kid : s.kids) c.kids.push_back(code(*kid));
        c.ops = s.ops;
        c.number = ops::chain_number;
        c.value = ops::chain_value;
        return &finish(c);
      }
      case SyntaxKind::Coord: {
        Code& c = make(&s);
        c.name = intern(s.name);
        c.x_axis = s.x_axis;
        c.value = ops::coord_value;
        return &finish(c);
      }
      case SyntaxKind::Random: {
        Code& c = make(&s);
        c.a = bound(*s.kids[0]);
        c.b = bound(*s.kids[1]);
        c.number = ops::random_number;
        // Set on the whole expression, however deep the draw is nested.
        out_.draws_random_ = true;
        return &finish(c);
      }
      case SyntaxKind::Index: {
        Code& c = make(&s);
        c.a = code(*s.kids[0]);
        c.b = code(*s.kids[1]);
        c.value = ops::index_value;
        return &finish(c);
      }
      case SyntaxKind::Len: {
        Code& c = make(&s);
        c.a = code(*s.kids[0]);
        c.value = ops::len_value;
        return &finish(c);
      }
      case SyntaxKind::Concat: {
        Code& c = make(&s);
        for (const auto& kid : s.kids) c.kids.push_back(code(*kid));
        c.value = ops::concat_value;
        return &finish(c);
      }
      case SyntaxKind::TooDeep: {
        Code& c = make(&s);
        c.value = ops::too_deep_value;
        return &finish(c);
      }
      case SyntaxKind::Broken: break;
    }
    // Reached by Broken and by a kind without a case; the message quotes the whole expression, not
    // just this node.
    return failing(msg::cannot_evaluate(out_.text_));
  }

  // A random bound: a literal whole number, or a name looked up when drawn.
  Code* bound(const Syntax& s) {
    Code& c = make(&s);
    if (s.kind == SyntaxKind::Name)
      c.name = intern(s.name);
    else
      c.k = s.value;
    // A named bound also carries literal_value, so that function alone does not prove a constant:
    // shape_of() and Compiled::literal() check for a name too.
    c.value = ops::literal_value;
    return &finish(c);
  }

  Code* binary(const Syntax& s) {
    using ops::by_shapes;
    Code& c = make(&s);
    c.op = s.op;
    c.a = code(*s.kids[0]);
    c.b = code(*s.kids[1]);
    // Shapes are read from the operands' chosen functions, so both operands must be compiled by
    // now. For `x + 1` they are Var and Lit, index 0 * 3 + 1, which selects the V, L instance.
    const ops::Shape a = ops::shape_of(*c.a), b = ops::shape_of(*c.b);
    switch (s.op) {
      case BinOp::Or:
      case BinOp::And: c.truth = ops::logic_truth; break;
      case BinOp::Eq: c.truth = by_shapes<ops::EqualityPick<false>::P>(a, b); break;
      case BinOp::Ne: c.truth = by_shapes<ops::EqualityPick<true>::P>(a, b); break;
      case BinOp::Lt: c.truth = by_shapes<ops::OrderingPick<BinOp::Lt>::P>(a, b); break;
      case BinOp::Le: c.truth = by_shapes<ops::OrderingPick<BinOp::Le>::P>(a, b); break;
      case BinOp::Gt: c.truth = by_shapes<ops::OrderingPick<BinOp::Gt>::P>(a, b); break;
      case BinOp::Ge: c.truth = by_shapes<ops::OrderingPick<BinOp::Ge>::P>(a, b); break;
      case BinOp::Add: c.number = by_shapes<ops::ArithPick<BinOp::Add>::P>(a, b); break;
      case BinOp::Sub: c.number = by_shapes<ops::ArithPick<BinOp::Sub>::P>(a, b); break;
      case BinOp::Mul: c.number = by_shapes<ops::ArithPick<BinOp::Mul>::P>(a, b); break;
      case BinOp::Div: c.number = by_shapes<ops::ArithPick<BinOp::Div>::P>(a, b); break;
      case BinOp::Mod: c.number = by_shapes<ops::ArithPick<BinOp::Mod>::P>(a, b); break;
    }
    // An ordering that is the whole expression quotes it as written.
    if (expr::is_ordering(s.op) && &s == root_) c.text = out_.text_;
    // Only the arithmetic cases set `number`. Without this line finish() would choose
    // value_from_number instead.
    if (c.number) c.value = ops::arith_value;
    c.plain_step = c.number && a != ops::Shape::Any && b != ops::Shape::Any;
    const auto shallow = [](const Code& k, ops::Shape shape) { return shape != ops::Shape::Any || k.plain_step; };
    // Shallow means each side is a leaf or a plain step, with at least one plain step. `v * dt` is
    // plain and `x + v * dt` shallow; a product of that sum and 2 is neither, so it goes through
    // its own function.
    c.shallow_step = c.number && !c.plain_step && shallow(*c.a, a) && shallow(*c.b, b);
    return &finish(c);
  }

 public:
  // Borrowed from the parsed tree, which must outlive run(). binary() compares addresses with it
  // to recognise the outermost node.
  const Syntax* root_ = nullptr;

 private:
  Compiled& out_;
  Purpose purpose_;
  std::string target_;
  uint32_t registers_ = 0;
};

CompiledPtr compile(std::string_view text, Purpose purpose, std::string_view target) {
  auto out = std::make_unique<Compiled>();
  // Stored before parsing because every code keeps a pointer to this string and cuts its source
  // from it. Compiled lives on the heap, so the address survives the return.
  out->text_ = std::string(text);
  const expr::Parsed parsed =
      expr::parse(out->text_, purpose == Purpose::Assignment ? expr::AndMeans::Concat : expr::AndMeans::Logic);
  Compiler compiler(*out, purpose, target);
  compiler.root_ = parsed.root.get();
  compiler.run(parsed);
  return out;
}

// A snapshot: a compile that finishes later may raise the figure.
uint32_t registers_needed() { return g_registers_needed.load(std::memory_order_relaxed); }

// The pointer leads into the root code, so it is good only as long as this Compiled.
const Value* Compiled::literal() const {
  return root_->value == ops::literal_value && !root_->name ? &root_->k : nullptr;
}

// True when the root works out a number, a random draw included. A bare literal, a variable or a
// comparison gives false.
bool Compiled::numeric() const {
  return root_->value == ops::arith_value || root_->value == ops::chain_value || root_->value == ops::negate_value ||
         root_->value == ops::value_from_number;
}

// Null unless the whole expression is one name: `x` gives its symbol, `x + 1` null.
Sym Compiled::variable() const { return root_->value == ops::var_value ? root_->name : nullptr; }

}  // namespace kiv
