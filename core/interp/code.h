// The compiled form of an expression: a tree of small records, each holding
// the functions that evaluate it, chosen when it is compiled.
//
// Every record can give its result three ways: as a value (`value`), as a
// number without building a value (`number`) and as a truth (`truth`).
// Arithmetic asks its operands for numbers, so a sum of decimals never boxes
// its middle results; a condition asks for a truth, so a comparison never
// builds a flag. The functions are picked by the operands' shapes when the
// expression is compiled (a variable, a literal, anything else), and the
// kinds of the numbers (whole or decimal) decide the path at run time, in one
// test, with no attempt that fails first.
//
// Variables are read by their slot (the interned name's number) in the
// environment's array; an environment shared between threads is read under
// its lock and its values copied into the frame's registers. Messages are
// built only when something fails. A compiled expression is immutable and
// may be evaluated by several threads at once: everything that changes
// lives in the Frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/expr/syntax.h"
#include "core/interp/failure.h"
#include "core/model/env.h"
#include "core/model/value.h"

namespace kiv {

// What an evaluation works with: the environment, the `kiv-if` switch and the
// registers that hold computed values.
struct Frame {
  const Env& env;
  Value* regs;
  bool kivif;
  bool plain;  // the environment is not shared: its values are read in place
  Message message;
  // The failure is an undefined variable (the print statement words that
  // one with a catalogue pair).
  bool undefined = false;
  Frame(const Env& e, Value* r, bool k) : env(e), regs(r), kivif(k), plain(!e.state_lock) {}
  // `v` when it is one of the first `count` registers, a value the
  // expression made itself and that nothing else needs once it is taken.
  Value* made(const Value* v, uint32_t count) const {
    const auto at = reinterpret_cast<uintptr_t>(v), first = reinterpret_cast<uintptr_t>(regs);
    return at >= first && at < first + count * sizeof(Value) ? const_cast<Value*>(v) : nullptr;
  }
};

// A number as arithmetic sees it: whole or decimal.
struct Num {
  int64_t i = 0;
  double d = 0;
  bool whole = true;
  double real() const { return whole ? static_cast<double>(i) : d; }
  static Num of(int64_t v) { return {v, 0, true}; }
  static Num of(double v) { return {0, v, false}; }
};

enum class NumState : uint8_t { Ok, NotNumber, Failed };

struct Code {
  using ValueFn = const Value* (*)(const Code&, Frame&);  // null: failed, message in the frame
  using NumFn = NumState (*)(const Code&, Frame&, Num&);
  using TruthFn = int (*)(const Code&, Frame&);  // 1, 0, or -1: failed

  ValueFn value = nullptr;
  NumFn number = nullptr;
  TruthFn truth = nullptr;
  uint32_t reg = 0;   // the register a computed value goes to
  uint32_t slot = 0;  // a variable's sym_index
  Sym name = nullptr;
  expr::BinOp op = expr::BinOp::Add;
  bool x_axis = false;
  // Arithmetic whose operands are each a variable or a numeric literal:
  // an expression it is an operand of works it out in place.
  bool plain_step = false;
  // Arithmetic whose operands are each a variable, a numeric literal or a
  // plain step: worked out in place too, one level further.
  bool shallow_step = false;
  // A code that always fails: what its message (`text`) is about. Its
  // subject is the whole expression.
  FaultKind fault = FaultKind::Other;
  Value k;  // a literal
  Num num;  // a numeric literal, as a number
  const Code* a = nullptr;
  const Code* b = nullptr;
  std::vector<const Code*> kids;       // list elements, concatenation parts, a chain's operands
  std::vector<expr::BinOp> ops;        // a chain's operators
  std::string text;                    // the expression's own text, or a fixed message
  const std::string* whole = nullptr;  // the whole expression as written
};

// What a compiled expression is for: it words the message of a text that is
// no expression, and decides what `and` means.
enum class Purpose : uint8_t {
  Condition,   // if, for COND:, call arguments, counts, waits, moves: "无法求值: ..."
  Assignment,  // the right of "=" and print( ): `and` joins texts; "变量 '...' 未定义"
};

class Compiled;
using CompiledPtr = std::unique_ptr<const Compiled>;
// `target` names the list of an assignment in the messages about its
// elements; it may be empty.
CompiledPtr compile(std::string_view text, Purpose purpose, std::string_view target = {});

class Compiled {
 public:
  const Code& root() const { return *root_; }
  uint32_t registers() const { return registers_; }
  const std::string& text() const { return text_; }
  // The literal the expression is, or null.
  const Value* literal() const;
  // The variable the expression is, or null.
  Sym variable() const;
  // Its result is a number by its form (arithmetic, a random number, a
  // length): asking for the number first spares building a value.
  bool numeric() const;
  // It draws a random number: evaluating it again gives another result.
  bool draws_random() const { return draws_random_; }

 private:
  friend class Compiler;
  friend CompiledPtr compile(std::string_view text, Purpose purpose, std::string_view target);
  std::string text_;
  std::vector<std::unique_ptr<Code>> codes_;
  const Code* root_ = nullptr;
  uint32_t registers_ = 0;
  bool draws_random_ = false;
};

// `target` names the list of an assignment in the messages about its
// elements.

// The most registers any expression compiled so far needs: a host sizes its
// frame's registers by it once.
uint32_t registers_needed();

// Registers for the expressions of one thread of execution.
class Registers {
 public:
  Value* get(uint32_t n) {
    if (regs_.size() < n) [[unlikely]]
      regs_.resize(n + 8);
    return regs_.data();
  }

 private:
  std::vector<Value> regs_;
};

// Evaluation: the result (valid until the environment or the registers next
// change), or null with the frame's message set. Division by 0, nesting
// beyond the limit and a numeric text against a list throw RuntimeFailure.
inline const Value* evaluate(const Compiled& c, Frame& f) { return c.root().value(c.root(), f); }
inline int evaluate_truth(const Compiled& c, Frame& f) { return c.root().truth(c.root(), f); }
inline NumState evaluate_number(const Compiled& c, Frame& f, Num& out) { return c.root().number(c.root(), f, out); }

}  // namespace kiv
