// The values a KIV program computes, and how they turn into text.
//
// A Value is one of: none, flag, whole number (int64), decimal (double),
// text, list, callable (a host callback or a plug-in function) and foreign (a
// plug-in's own object, carried unchanged). Lists are held by shared
// reference: assigning a list variable to another shares the list. Flags are
// distinct from whole numbers (they display as "True"/"False") but count as 1
// and 0 wherever numbers are taken.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kiv {

struct Value;
using List = std::vector<Value>;
using ListPtr = std::shared_ptr<List>;

// A function the host or a plug-in gives the program's environment.
struct Callable {
  std::function<Value(const std::vector<Value>&)> fn;
};
using CallablePtr = std::shared_ptr<const Callable>;

// An object the core does not understand (a plug-in's Python object). The
// bridge that made it knows how to read it back.
struct Foreign {
  virtual ~Foreign() = default;
  virtual std::string display() const = 0;
};
using ForeignPtr = std::shared_ptr<Foreign>;

struct Value {
  using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, ListPtr, CallablePtr, ForeignPtr>;
  Storage v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int64_t i) : v(i) {}
  Value(int i) : v(static_cast<int64_t>(i)) {}
  Value(double d) : v(d) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(std::string_view s) : v(std::string(s)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(ListPtr l) : v(std::move(l)) {}
  Value(CallablePtr c) : v(std::move(c)) {}
  Value(ForeignPtr f) : v(std::move(f)) {}

  Value(const Value&) = default;
  Value(Value&&) noexcept = default;
  // A number replacing a number of the same kind is stored directly: the
  // variant's general assignment dispatches on both kinds, and a counting
  // loop would pay for that on every round.
  Value& operator=(const Value& o) {
    if (!assign_same_number(o)) v = o.v;
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (!assign_same_number(o)) v = std::move(o.v);
    return *this;
  }

  bool is_none() const { return std::holds_alternative<std::monostate>(v); }
  bool is_flag() const { return std::holds_alternative<bool>(v); }
  bool is_int() const { return std::holds_alternative<int64_t>(v); }
  bool is_decimal() const { return std::holds_alternative<double>(v); }
  bool is_text() const { return std::holds_alternative<std::string>(v); }
  bool is_list() const { return std::holds_alternative<ListPtr>(v); }
  bool is_callable() const { return std::holds_alternative<CallablePtr>(v); }
  bool is_foreign() const { return std::holds_alternative<ForeignPtr>(v); }
  // A number: whole, decimal or flag.
  bool is_number() const { return is_int() || is_decimal() || is_flag(); }
  // A whole number or a flag (arithmetic on them stays whole).
  bool is_whole() const { return is_int() || is_flag(); }

  bool flag() const { return std::get<bool>(v); }
  int64_t as_int() const { return std::get<int64_t>(v); }
  double as_decimal() const { return std::get<double>(v); }
  const std::string& text() const { return std::get<std::string>(v); }
  const ListPtr& list() const { return std::get<ListPtr>(v); }
  const CallablePtr& callable() const { return std::get<CallablePtr>(v); }

  // Numeric value of a number (flag 1/0). Precondition: is_number().
  double to_double() const;
  // Whole value of a whole number or flag. Precondition: is_whole().
  int64_t to_whole() const;

 private:
  bool assign_same_number(const Value& o) {
    if (auto* whole = std::get_if<int64_t>(&v)) {
      if (auto* from = std::get_if<int64_t>(&o.v)) {
        *whole = *from;
        return true;
      }
    } else if (auto* real = std::get_if<double>(&v)) {
      if (auto* from = std::get_if<double>(&o.v)) {
        *real = *from;
        return true;
      }
    }
    return false;
  }
};

Value make_list(List items = {});

// Display form: how a value is printed, concatenated or shown on a button.
std::string display_form(const Value& v);
// What print(str NAME) shows: a list's elements in their display form,
// joined by commas ("1,2"); any other value in its display form.
std::string str_form(const Value& v);
// The display form, appended to `out` (a concatenation builds no other text).
void append_display_form(std::string& out, const Value& v);
// Literal form: the display form, with texts quoted (list elements, messages).
std::string literal_form(const Value& v);
std::string display_decimal(double d);
std::string quote_text(std::string_view s);

// Truth of a condition: 0, 0.0, "", [], False and none are false.
bool truthy_general(const Value& v);
// A condition's own result is a flag: answered without a call.
inline bool truthy(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v.v)) return *b;
  return truthy_general(v);
}

// "Reads as a number": optional sign, digits with at most one point, an
// optional exponent. Leading and trailing white space is allowed.
std::optional<double> read_number(std::string_view s);

// Number literal of an expression or assignment: with a point, a decimal that
// reads as a number; without, an optional sign and digits (a whole number;
// beyond 64 bits it becomes the nearest decimal). No trimming.
std::optional<Value> number_literal(std::string_view s);

// Number value of v when it is a number, or a text that reads as one.
std::optional<double> numeric_value(const Value& v);

// Truncation toward zero of a number to a whole number, saturating at the
// int64 limits (NaN gives 0).
int64_t truncate_to_whole(double d);

// Whole-number addition and subtraction: on overflow the result is the exact
// sum as a decimal number instead of a wrapped value.
Value add_numbers(const Value& a, const Value& b);
Value sub_numbers(const Value& a, const Value& b);

}  // namespace kiv
