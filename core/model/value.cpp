#include "core/model/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/model/text.h"

namespace kiv {

double Value::to_double() const {
  if (is_int()) return static_cast<double>(as_int());
  if (is_flag()) return flag() ? 1.0 : 0.0;
  return as_decimal();
}

int64_t Value::to_whole() const { return is_flag() ? (flag() ? 1 : 0) : as_int(); }

namespace {

// A list may hold a list that holds a list, thousands deep (a loop of
// `b = [b]` builds one). Freeing the outermost would free the next from
// inside its destructor, and so on down, overflowing the stack. Lists made
// here are freed by this deleter instead: the outermost call on a thread
// keeps a queue, a list whose last owner goes away while it runs joins the
// queue, and the outermost call frees the queue one list at a time. The
// thread-local is a plain pointer, so it is safe even at thread exit.
thread_local std::vector<List*>* t_lists_to_free = nullptr;

struct ListDeleter {
  void operator()(List* list) const noexcept {
    if (t_lists_to_free) {
      t_lists_to_free->push_back(list);
      return;
    }
    // The queue allocates only when a nested list joins it: most lists hold
    // none, and a loop that builds one per round frees one per round.
    std::vector<List*> queue;
    t_lists_to_free = &queue;
    delete list;
    while (!queue.empty()) {
      List* next = queue.back();
      queue.pop_back();
      delete next;
    }
    t_lists_to_free = nullptr;
  }
};

}  // namespace

Value make_list(List items) { return Value(ListPtr(new List(std::move(items)), ListDeleter{})); }

std::string display_decimal(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
  if (d == 0) return std::signbit(d) ? "-0.0" : "0.0";
  // Shortest round-trip digits, then laid out the way the language prints:
  // positional for exponents -4..15, otherwise d.ddde+XX.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  bool neg = sci[0] == '-';
  if (neg) sci.erase(0, 1);
  const size_t epos = sci.find('e');
  std::string mant = sci.substr(0, epos);
  const int exp = std::stoi(sci.substr(epos + 1));
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  std::string out = neg ? "-" : "";
  if (exp >= -4 && exp < 16) {
    if (exp < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exp - 1), '0');
      out += digits;
    } else {
      const size_t intlen = static_cast<size_t>(exp) + 1;
      if (digits.size() <= intlen) {
        out += digits;
        out.append(intlen - digits.size(), '0');
        out += ".0";
      } else {
        out += digits.substr(0, intlen);
        out += '.';
        out += digits.substr(intlen);
      }
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    out += e;
  }
  return out;
}

namespace {

// Appends s quoted, as quote_text returns it: printing a list appends every
// element to one text.
void append_quoted(std::string& out, std::string_view s) {
  const bool has_single = s.find('\'') != std::string_view::npos;
  const bool has_double = s.find('"') != std::string_view::npos;
  const char q = (has_single && !has_double) ? '"' : '\'';
  out += q;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c == q) {
          out += '\\';
          out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  out += q;
}

}  // namespace

std::string quote_text(std::string_view s) {
  std::string out;
  append_quoted(out, s);
  return out;
}

namespace {

void append_display(std::string& out, const Value& v, bool literal, int depth);

void append_list(std::string& out, const List& l, int depth) {
  out += '[';
  bool first = true;
  for (const auto& e : l) {
    if (!first) out += ", ";
    first = false;
    append_display(out, e, true, depth + 1);
  }
  out += ']';
}

void append_display(std::string& out, const Value& v, bool literal, int depth) {
  // A list that holds itself (only a plug-in can build one) prints as [...].
  if (depth > 200) {
    out += "[...]";
    return;
  }
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          out += "None";
        else if constexpr (std::is_same_v<T, bool>)
          out += x ? "True" : "False";
        else if constexpr (std::is_same_v<T, int64_t>) {
          char digits[24];
          out.append(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
        } else if constexpr (std::is_same_v<T, double>)
          out += display_decimal(x);
        else if constexpr (std::is_same_v<T, std::string>) {
          if (literal)
            append_quoted(out, x);
          else
            out += x;
        } else if constexpr (std::is_same_v<T, ListPtr>) {
          if (x)
            append_list(out, *x, depth);
          else
            out += "[]";
        } else if constexpr (std::is_same_v<T, CallablePtr>)
          out += "<function>";
        else if constexpr (std::is_same_v<T, ForeignPtr>)
          out += x ? x->display() : "None";
      },
      v.v);
}

}  // namespace

void append_display_form(std::string& out, const Value& v) { append_display(out, v, false, 0); }

std::string display_form(const Value& v) {
  if (v.is_text()) return v.text();
  std::string out;
  append_display(out, v, false, 0);
  return out;
}

std::string str_form(const Value& v) {
  if (!v.is_list()) return display_form(v);
  std::string out;
  if (!v.list()) return out;
  bool first = true;
  for (const Value& e : *v.list()) {
    if (!first) out += ',';
    first = false;
    out += display_form(e);
  }
  return out;
}

std::string literal_form(const Value& v) {
  std::string out;
  append_display(out, v, true, 0);
  return out;
}

bool truthy_general(const Value& v) {
  return std::visit(
      [](const auto& x) -> bool {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return false;
        else if constexpr (std::is_same_v<T, bool>)
          return x;
        else if constexpr (std::is_same_v<T, int64_t>)
          return x != 0;
        else if constexpr (std::is_same_v<T, double>)
          return x != 0.0;
        else if constexpr (std::is_same_v<T, std::string>)
          return !x.empty();
        else if constexpr (std::is_same_v<T, ListPtr>)
          return x && !x->empty();
        else
          return true;
      },
      v.v);
}

namespace {

// The decimal exponent of the first non-zero digit of an unsigned decimal
// text ("123.4" gives 2, "0.001" gives -3), saturating for huge exponents.
long long magnitude_exponent(std::string_view s) {
  const size_t e = s.find_first_of("eE");
  const std::string_view mant = s.substr(0, e);
  const size_t point = std::min(mant.find('.'), mant.size());
  long long mag = 0;
  const size_t first = mant.find_first_of("123456789");
  if (first != std::string_view::npos)
    mag = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
  long long exp = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    const bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    for (; i < s.size(); ++i) exp = std::min<long long>(exp * 10 + (s[i] - '0'), 1LL << 40);
    if (neg) exp = -exp;
  }
  return mag + exp;
}

// Parses [sign] digits [. digits] [(e|E) [sign] digits] over ASCII digits;
// returns the value when the whole text has that form.
std::optional<double> parse_decimal_ascii(std::string_view s, bool require_point) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  while (i < s.size()) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (digits == 0) return std::nullopt;
  if (require_point && !point) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t ed = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++ed;
      ++i;
    }
    if (ed == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  // from_chars does not take a leading '+'.
  std::string_view body = s;
  bool neg = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  double d = 0;
  auto r = std::from_chars(body.data(), body.data() + body.size(), d);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large gives infinity, too small zero, as a float parser would:
    // the decimal exponent of the first significant digit tells which.
    d = magnitude_exponent(body) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
    return std::nullopt;
  }
  return neg ? -d : d;
}

}  // namespace

std::optional<double> read_number(std::string_view s) {
  s = text::trim(s);
  if (s.empty()) return std::nullopt;
  return parse_decimal_ascii(text::ascii_digits(s), false);
}

std::optional<Value> number_literal(std::string_view s) {
  if (s.find('.') != std::string_view::npos) {
    auto d = parse_decimal_ascii(text::ascii_digits(s), true);
    if (!d) return std::nullopt;
    return Value(*d);
  }
  std::string_view body = s;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
  if (!text::is_digits(body)) return std::nullopt;
  bool overflow = false;
  auto i = text::parse_int(s, &overflow);
  if (!i) return std::nullopt;
  if (overflow) {
    // Beyond 64 bits: the nearest decimal number, never a wrapped value.
    if (auto d = parse_decimal_ascii(text::ascii_digits(s), false)) return Value(*d);
  }
  return Value(*i);
}

std::optional<double> numeric_value(const Value& v) {
  if (v.is_number()) return v.to_double();
  if (v.is_text()) return read_number(v.text());
  return std::nullopt;
}

int64_t truncate_to_whole(double d) {
  if (std::isnan(d)) return 0;
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

Value add_numbers(const Value& a, const Value& b) {
  if (a.is_whole() && b.is_whole()) {
    int64_t r;
    if (!__builtin_add_overflow(a.to_whole(), b.to_whole(), &r)) return Value(r);
  }
  return Value(a.to_double() + b.to_double());
}

Value sub_numbers(const Value& a, const Value& b) {
  if (a.is_whole() && b.is_whole()) {
    int64_t r;
    if (!__builtin_sub_overflow(a.to_whole(), b.to_whole(), &r)) return Value(r);
  }
  return Value(a.to_double() - b.to_double());
}

}  // namespace kiv
