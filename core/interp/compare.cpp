// Equality as `=` and `!=` see it.
#include "core/interp/expr.h"

namespace kiv {

namespace {

// Whole numbers compare exactly; against a decimal they are compared at a
// precision that holds every 64-bit value.
bool numbers_equal(const Value& a, const Value& b) {
  if (a.is_whole() && b.is_whole()) return a.to_whole() == b.to_whole();
  auto wide = [](const Value& v) {
    return v.is_whole() ? static_cast<long double>(v.to_whole()) : static_cast<long double>(v.as_decimal());
  };
  return wide(a) == wide(b);
}

bool plain_equal(const Value& a, const Value& b, int depth);

bool lists_equal(const ListPtr& a, const ListPtr& b, int depth) {
  if (a == b) return true;
  const size_t na = a ? a->size() : 0, nb = b ? b->size() : 0;
  if (na != nb) return false;
  if (depth > 200) check_stack();
  for (size_t i = 0; i < na; ++i)
    if (!plain_equal((*a)[i], (*b)[i], depth + 1)) return false;
  return true;
}

bool plain_equal(const Value& a, const Value& b, int depth) {
  if (a.is_number() && b.is_number()) return numbers_equal(a, b);
  if (a.v.index() != b.v.index()) return false;
  if (a.is_text()) return a.text() == b.text();
  if (a.is_list()) return lists_equal(a.list(), b.list(), depth);
  if (a.is_none()) return true;
  return a.v == b.v;  // callables and foreign objects: the same object
}

// A text against a value of another kind.
bool text_equals(const std::string& t, const Value& other) {
  const std::optional<double> n = read_number(t);
  if (!n) return false;
  if (!other.is_number())
    throw RuntimeFailure("无法把" + std::string(other.is_list() ? "列表" : "这个值") + "当作数字比较");
  return *n == other.to_double();
}

}  // namespace

bool smart_eq(const Value& a, const Value& b) {
  // The common case of a loop's condition, decided before the general rules.
  if (a.is_int() && b.is_int()) return a.as_int() == b.as_int();
  if (a.is_text() && !b.is_text()) return text_equals(a.text(), b);
  if (b.is_text() && !a.is_text()) return text_equals(b.text(), a);
  return plain_equal(a, b, 0);
}

bool smart_neq(const Value& a, const Value& b) { return !smart_eq(a, b); }

}  // namespace kiv
