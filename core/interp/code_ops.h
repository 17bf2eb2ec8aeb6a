// The evaluation functions the compiler puts into a Code (compile.cpp picks
// them; code_ops.cpp and code_lists.cpp define them).
#pragma once

#include "core/interp/code.h"

namespace kiv::ops {

// Leaves.
const Value* literal_value(const Code& c, Frame& f);
NumState literal_number(const Code& c, Frame& f, Num& out);
int literal_truth(const Code& c, Frame& f);
const Value* var_value(const Code& c, Frame& f);
NumState var_number(const Code& c, Frame& f, Num& out);
int var_truth(const Code& c, Frame& f);
const Value* fail_value(const Code& c, Frame& f);  // c.text is the message, c.fault its fault
const Value* too_deep_value(const Code& c, Frame& f);

// Arithmetic: a binary step (c.op on c.a and c.b) and a chain (c.kids, c.ops).
const Value* arith_value(const Code& c, Frame& f);
NumState arith_number(const Code& c, Frame& f, Num& out);
const Value* chain_value(const Code& c, Frame& f);
NumState chain_number(const Code& c, Frame& f, Num& out);
const Value* negate_value(const Code& c, Frame& f);
NumState negate_number(const Code& c, Frame& f, Num& out);

// Comparisons and logic: a truth first.
int equality_truth(const Code& c, Frame& f);
int ordering_truth(const Code& c, Frame& f);
int logic_truth(const Code& c, Frame& f);

// The value of anything that has a truth, and the truth of anything that
// has a value; the number of anything that has a value.
const Value* value_from_truth(const Code& c, Frame& f);
NumState number_from_truth(const Code& c, Frame& f, Num& out);
int truth_from_value(const Code& c, Frame& f);
NumState number_from_value(const Code& c, Frame& f, Num& out);
const Value* value_from_number(const Code& c, Frame& f);

// Reads of the stage and of chance.
const Value* coord_value(const Code& c, Frame& f);
NumState random_number(const Code& c, Frame& f, Num& out);

// Lists and texts (code_lists.cpp).
const Value* list_value(const Code& c, Frame& f);
const Value* index_value(const Code& c, Frame& f);
const Value* len_value(const Code& c, Frame& f);
const Value* concat_value(const Code& c, Frame& f);

// A value as a number, or NotNumber.
[[gnu::always_inline]] inline NumState num_of(const Value& v, Num& out) {
  if (const int64_t* i = std::get_if<int64_t>(&v.v)) {
    out = Num::of(*i);
    return NumState::Ok;
  }
  if (const double* d = std::get_if<double>(&v.v)) {
    out = Num::of(*d);
    return NumState::Ok;
  }
  if (const bool* b = std::get_if<bool>(&v.v)) {
    out = Num::of(int64_t{*b ? 1 : 0});
    return NumState::Ok;
  }
  return NumState::NotNumber;
}

const Value* undefined(Frame& f, Sym name);

[[gnu::always_inline]] inline NumState var_number_inline(const Code& c, Frame& f, Num& out) {
  const Value* v = f.plain ? f.env.vars().find_at(c.slot) : var_value(c, f);
  if (!v) [[unlikely]] {
    if (f.plain) undefined(f, c.name);
    return NumState::Failed;
  }
  return num_of(*v, out);
}

[[gnu::always_inline]] inline NumState literal_number_inline(const Code& c, Frame&, Num& out) {
  if (!c.k.is_number()) return NumState::NotNumber;
  out = c.num;
  return NumState::Ok;
}

// An operand's number: a variable and a literal, most operands, are read
// here without a call.
[[gnu::always_inline]] inline NumState operand_number(const Code& k, Frame& f, Num& out) {
  if (k.number == var_number) return var_number_inline(k, f, out);
  if (k.number == literal_number) return literal_number_inline(k, f, out);
  return k.number(k, f, out);
}

// A failure with its message.
const Value* fail(Frame& f, std::string message);

}  // namespace kiv::ops
