// Values, their text forms, numbers read from text, and coordinate operands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/model/coords.h"
#include "core/model/env.h"
#include "core/model/text.h"
#include "core/model/value.h"

using namespace kiv;

namespace {

// Wraps the items in a List for make_list, so list values can be nested in the case tables as
// easily as single values.
Value list(std::initializer_list<Value> items) { return make_list(List(items)); }

// The two forms part only for text at the top level: a displays bare but is written 'a'. Inside a
// list both forms quote, so [1, 2.5, 'a'] appears in both columns. Decimals keep a point or an
// exponent, which tells 3.0 from 3, and the table pins the switch to exponents between 0.0001 and
// 0.00001.
TEST(Model, DisplayAndLiteralForms) {
  struct Case {
    Value v;
    const char* display;
    const char* literal;
  } cases[] = {
      {Value(3), "3", "3"},
      {Value(-12), "-12", "-12"},
      {Value(3.0), "3.0", "3.0"},
      {Value(0.5), "0.5", "0.5"},
      {Value(0.0001), "0.0001", "0.0001"},
      {Value(0.1 + 0.2), "0.30000000000000004", "0.30000000000000004"},
      {Value(1234567890123456.0), "1234567890123456.0", "1234567890123456.0"},
      {Value(1e16), "1e+16", "1e+16"},
      {Value(0.00001), "1e-05", "1e-05"},
      {Value(1.5e-05), "1.5e-05", "1.5e-05"},
      {Value(-0.0), "-0.0", "-0.0"},
      {Value(true), "True", "True"},
      {Value("a"), "a", "'a'"},
      {Value("it's"), "it's", "\"it's\""},
      {Value("a\\b\n"), "a\\b\n", "'a\\\\b\\n'"},
      {list({Value(1), Value(2.5), Value("a")}), "[1, 2.5, 'a']", "[1, 2.5, 'a']"},
      {list({Value("it's")}), "[\"it's\"]", "[\"it's\"]"},
      {list({}), "[]", "[]"},
      {list({list({Value(1)}), Value(false)}), "[[1], False]", "[[1], False]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(display_form(c.v), c.display);
    EXPECT_EQ(literal_form(c.v), c.literal);
  }
}

// The whole text has to form a number, so "1e" and "1.2.3" give nullopt rather than the part that
// could be read. Outer blanks are allowed, and the escaped bytes are the full-width digits U+FF11
// and U+FF12, which read as 12.
TEST(Model, ReadsAsNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},
      {"-7", -7},
      {"3.5", 3.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {" 5 ", 5},
      {"\xEF\xBC\x91\xEF\xBC\x92", 12},
      {"e5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1e", std::nullopt},
      {"1e999", std::numeric_limits<double>::infinity()},
      // Underflow without an exponent reads as zero, not as infinity.
      {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "01",
       0.0},
  };
  // Comparing optionals keeps a refused text apart from one that reads as 0. The decimals are
  // compared exactly.
  for (const auto& c : cases) EXPECT_EQ(read_number(c.text), c.value) << c.text;
}

// number_literal is stricter than read_number: " 1" and "1e3" are numbers there but not here. The
// point alone decides the kind, so "3." is a decimal while "007" is a whole number.
TEST(Model, NumberLiterals) {
  EXPECT_EQ(number_literal("007")->as_int(), 7);
  EXPECT_EQ(number_literal("+3")->as_int(), 3);
  EXPECT_EQ(number_literal("-0.5")->as_decimal(), -0.5);
  EXPECT_EQ(number_literal("3.")->as_decimal(), 3.0);
  EXPECT_FALSE(number_literal("1e3"));  // no point: not a number literal
  EXPECT_FALSE(number_literal(" 1"));
  // Beyond 64 bits a whole number becomes the nearest decimal, never a wrapped value.
  auto big = number_literal("99999999999999999999");
  // Stops the test here if nothing was read, since the next line dereferences the result.
  ASSERT_TRUE(big && big->is_decimal());
  EXPECT_EQ(big->as_decimal(), 1e20);
  // Both ends of the 64-bit range must stay whole. The lower one has a magnitude of
  // 9223372036854775808, one more than the largest positive value, so reading the digits first and
  // negating afterwards would not fit.
  EXPECT_EQ(number_literal("9223372036854775807")->as_int(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(number_literal("-9223372036854775808")->as_int(), std::numeric_limits<int64_t>::min());
}

TEST(Model, WholeArithmeticNeverWraps) {
  const int64_t max = std::numeric_limits<int64_t>::max();
  // A flag counts as a number in sums: true adds 1, giving 3. One decimal operand makes the result
  // a decimal.
  EXPECT_EQ(add_numbers(Value(2), Value(true)).as_int(), 3);
  EXPECT_EQ(add_numbers(Value(1), Value(2.5)).as_decimal(), 3.5);
  // The true sum is 2^63, which a double holds exactly, so the comparison below needs no
  // tolerance.
  Value over = add_numbers(Value(max), Value(1));
  ASSERT_TRUE(over.is_decimal());
  EXPECT_EQ(over.as_decimal(), 9223372036854775808.0);
  EXPECT_TRUE(sub_numbers(Value(std::numeric_limits<int64_t>::min()), Value(1)).is_decimal());
}

TEST(Model, Truth) {
  // Emptiness and zero are what make a value false, along with a default-made Value.
  for (const Value& v : {Value(0), Value(0.0), Value(-0.0), Value(""), list({}), Value(false), Value()})
    EXPECT_FALSE(truthy(v));
  // "0" is a text that isn't empty, and a list holding 0 has an element, so both are true whatever
  // they contain.
  for (const Value& v : {Value(1), Value("0"), list({Value(0)}), Value(true), Value(0.1)}) EXPECT_TRUE(truthy(v));
}

TEST(Model, CoordinateOperands) {
  // std::get throws when the variant holds the other type, so these lines check the kind of
  // operand as well as its value. Number text is cut toward zero, and other text is kept for a
  // later lookup.
  EXPECT_EQ(std::get<int64_t>(coord_node(" 15 ")), 15);
  EXPECT_EQ(std::get<int64_t>(coord_node("-3.9")), -3);
  EXPECT_EQ(std::get<std::string>(coord_node("ball")), "ball");

  Env env;
  struct Case {
    Value speed;
    int64_t expected;
  } cases[] = {{Value("12"), 12},     {Value(3.7), 3},   {Value(-3.7), -3},
               {list({Value(1)}), 0}, {Value("abc"), 0}, {Value(true), 1}};
  for (const auto& c : cases) {
    // Sets the same name anew in each round, so the operand stays "speed" and only the value
    // behind it changes. Decimals are cut toward zero: -3.7 gives -3, where rounding down would
    // give -4.
    env.set("speed", c.speed);
    EXPECT_EQ(parse_coord(Coord(std::string("speed")), &env), c.expected) << display_form(c.speed);
  }
  // An unknown name and a missing environment both give 0, the same as a value that is no number.
  EXPECT_EQ(parse_coord(Coord(std::string("nowhere")), &env), 0);
  EXPECT_EQ(parse_coord(Coord(std::string("speed")), nullptr), 0);
  EXPECT_EQ(clamp(500, X_MIN, X_MAX), 240);
  EXPECT_EQ(clamp(-999, Y_MIN, Y_MAX), -180);
}

TEST(Model, NodesNeverShareChildLists) {
  auto a = make_node(Kind::IF), b = make_node(Kind::IF);
  // If nodes of one kind started from a common empty list, this push would show up in b, or in a's
  // own else branch.
  a->body_mut()->push_back(make_node(Kind::PRINT));
  EXPECT_TRUE(b->body().empty());
  EXPECT_TRUE(a->else_body().empty());
  auto p = make_node(Kind::PRINT);
  p->set_list_index(2);
  // Accepts an unset str_mode as well as a false one; what counts is that setting the list index
  // doesn't turn it on.
  EXPECT_FALSE(p->str_mode().value_or(false));
}

TEST(Model, TextHelpers) {
  EXPECT_EQ(text::trim("\xE3\x80\x80 a\t\xC2\xA0"), "a");  // U+3000 and U+00A0 are white space
  EXPECT_EQ(text::trim("\xEF\xBB\xBF"
                       "a"),
            "\xEF\xBB\xBF"
            "a");  // a byte-order mark is not
  // A tab counts as one, not as a jump to a tab stop: one tab and two spaces make 3.
  EXPECT_EQ(text::leading_space_count("\t  x"), 3u);
  // The literal is split because "\xFFb" would take the b as another hex digit. The bad byte
  // becomes U+FFFD and its neighbours stay.
  EXPECT_EQ(text::sanitize_utf8("a\xFF"
                                "b"),
            "a\xEF\xBF\xBD"
            "b");
  // 0xC3 opens a two-byte sequence whose second byte is absent.
  EXPECT_FALSE(text::is_valid_utf8("\xC3"));
  bool overflow = false;
  // Unlike number_literal, parse_int stops at the largest value and reports this through the flag.
  EXPECT_EQ(text::parse_int("99999999999999999999", &overflow), std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(overflow);
}

}  // namespace
