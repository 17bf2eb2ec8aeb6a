// Expressions: eval_expr, equality and quote scanning.
#include <gtest/gtest.h>

#include <limits>

#include "core/expr/syntax.h"
#include "core/interp/expr.h"
#include "core/interp/quotes.h"

namespace kiv {
namespace {

// An environment with a few variables and one button, ball at (100, -20).
EnvPtr sample_env(bool kivif, bool xym) {
  auto env = std::make_shared<Env>();
  // Three texts that read as the number 5 in different spellings, plain, with spaces around and
  // with a decimal point, followed by one that is no number at all. The equality cases rest on
  // this difference.
  env->set("a5", Value("5"));
  env->set("sp", Value(" 5 "));
  env->set("p0", Value("5.0"));
  env->set("fv", Value("five"));
  // One whole number and one fraction, so that mixed comparisons such as d < n cross the two
  // number kinds.
  env->set("n", Value(3));
  env->set("d", Value(2.5));
  env->set("lst", make_list({Value(1), Value("x")}));
  // Sets directly what the import statements would switch on, so an expression can be tried with
  // and without each plug-in while no program is run.
  env->kivif = kivif;
  env->xym = xym;
  env->button_list = std::make_shared<ButtonList>();
  auto ball = std::make_shared<ButtonRecord>();
  ball->name = "ball";
  // The coordinates differ in sign and size, so mixing up x and y changes the result.
  ball->x = Value(100);
  ball->y = Value(-20);
  env->button_list->push_back(ball);
  return env;
}

// The literal form of the value, or "!" and the message.
std::string outcome(const EvalResult& r) { return r.ok() ? literal_form(r.value) : "!" + *r.message; }

// An expression, the two switches given to sample_env, and the text that outcome must return.
struct ExprCase {
  const char* expr;
  bool kivif;
  bool xym;
  // Written as outcome prints it: a text keeps its quotes, as in 'hi', a truth value is True or
  // False, and a failed evaluation is "!" followed by the complete message.
  const char* want;
};

// Adds nothing to the fixture; it ties the ExprCase table to the test below.
class EvalExpr : public ::testing::TestWithParam<ExprCase> {};

// Every case gets a newly built environment, so the order of the cases cannot matter. The
// expression is added to the failure output because the cases have no names.
TEST_P(EvalExpr, GivesValueOrMessage) {
  const ExprCase& c = GetParam();
  EnvPtr env = sample_env(c.kivif, c.xym);
  EXPECT_EQ(outcome(eval_expr(c.expr, *env)), c.want) << c.expr;
}

// With n = 3 and d = 2.5, "(n + 1) * 2 = 8" computes 4 * 2 and is True, "n > d * 2" compares 3
// with 5.0 and is False, and "n - y(ball) = 23" is True because 3 - (-20) is 23. "n=3 or zz=1" is
// True although zz is undefined, since the left side has settled it; "n > zz" needs both sides and
// reports the name. The messages quote the expression, so its spacing belongs to the expected
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvalExpr,
    ::testing::Values(
        // Literals, names, trimming.
        ExprCase{"  n  ", false, false, "3"}, ExprCase{"+3", false, false, "3"}, ExprCase{"007", false, false, "7"},
        ExprCase{"2.", false, false, "2.0"}, ExprCase{"1e3", false, false, "!无法求值: 1e3"},
        ExprCase{"'hi'", false, false, "'hi'"}, ExprCase{"\"", false, false, "!无法求值: \""},
        ExprCase{"zz", false, false, "!变量 'zz' 未定义"}, ExprCase{"", false, false, "!无法求值: "},
        // A text that reads as a number equals that number.
        ExprCase{"a5=5", false, false, "True"}, ExprCase{"sp=5", false, false, "True"},
        ExprCase{"p0=5", false, false, "True"}, ExprCase{"fv=5", false, false, "False"},
        ExprCase{"1=1", false, false, "True"}, ExprCase{"1=2", false, false, "False"},
        ExprCase{"2=2.0", false, false, "True"}, ExprCase{"n != 3", false, false, "False"},
        ExprCase{"n!=4", false, false, "True"}, ExprCase{"lst = 1", false, false, "False"},
        // Quoted texts are compared like any value; "==" is refused outside quotes only.
        ExprCase{"\"a\"=\"b\"", false, false, "False"}, ExprCase{"\"a\" = 'a'", false, false, "True"},
        ExprCase{"a5=\"x==y\"", false, false, "False"},
        ExprCase{"a5 == 5", false, false, "!KIV 用单个 = 比较（如 if a=5:），不需要写 =="},
        // A zero divisor the editor warns about leaves the message of what breaks the expression.
        ExprCase{"n / 0 == 1", false, false, "!KIV 用单个 = 比较（如 if a=5:），不需要写 =="},
        // Without kiv-if there are no orderings and no logic.
        ExprCase{"n>1", false, false, "!无法求值: n>1"}, ExprCase{"n >= 3", false, false, "!无法求值: n >= 3"},
        ExprCase{"n=1 or d=2", false, false, "!无法求值: n=1 or d=2"},
        // With it: `and` binds tighter, and an unneeded right side is never evaluated.
        ExprCase{"n=1 or n=3 and d=2.5", true, false, "True"}, ExprCase{"n=3 or zz=1", true, false, "True"},
        ExprCase{"n=1 and zz=1", true, false, "False"}, ExprCase{"n=1 OR n=3", true, false, "True"},
        ExprCase{"n=1 Or n=3", true, false, "!无法求值: n=1 Or n=3"}, ExprCase{"'a or b'", true, false, "'a or b'"},
        ExprCase{"n or zz", true, false, "True"}, ExprCase{"n and 'x'", true, false, "True"},
        ExprCase{"n >= 3", true, false, "True"}, ExprCase{"n<=2", true, false, "False"},
        ExprCase{"n > \"2\"", true, false, "True"}, ExprCase{"d < n", true, false, "True"},
        ExprCase{"zz > 1", true, false, "!变量 'zz' 未定义"}, ExprCase{"n > zz", true, false, "!变量 'zz' 未定义"},
        ExprCase{" fv > 1", true, false, "!比较  fv > 1 需要数字（当前 fv='five', 右=1）"},
        ExprCase{"3 > n", true, false, "False"}, ExprCase{"4 > n", true, false, "True"},
        // Coordinate reads.
        ExprCase{"x(ball) = 100", false, true, "True"}, ExprCase{"Y( ball )", false, true, "-20"},
        ExprCase{"n < x(ball)", true, true, "True"}, ExprCase{"99 < x(ball)", true, true, "True"},
        ExprCase{"y(ball) < -19", true, true, "True"}, ExprCase{"x(ghost)", false, true, "!找不到按钮 'ghost'"},
        ExprCase{"x(ball)", false, false, "!读坐标 x(按钮)/y(按钮) 需要先 import xym（在上一行加 import xym）"},
        // Arithmetic in conditions: the operands of =, and the left side of
        // an ordering when it computes something.
        ExprCase{"n * 2 + 1", false, false, "7"}, ExprCase{"n * 2 = 6", false, false, "True"},
        ExprCase{"(n + 1) * 2 = 8", false, false, "True"}, ExprCase{"n = 9 / 3", false, false, "True"},
        ExprCase{"n * 2 > 5", true, false, "True"}, ExprCase{"n * 2 > 5", false, false, "!无法求值: n * 2 > 5"},
        ExprCase{"n > d * 2", true, false, "False"}, ExprCase{"(n) >= 3", true, false, "True"},
        ExprCase{"x(ball) + 10", false, true, "110"}, ExprCase{"n - y(ball) = 23", false, true, "True"},
        ExprCase{"zz + 1", false, false, "!变量 'zz' 未定义"},
        ExprCase{"fv * 2", false, false, "!乘除运算仅支持数字类型"},
        ExprCase{"n * 2 > fv", true, false, "!比较 n * 2 > fv 需要数字（当前 n * 2=6, 右='five'）"},
        ExprCase{"1e3 + 1", false, false, "!无法求值: 1e3 + 1"},
        ExprCase{"bm/1/10", false, false, "!随机数语法需要先 import bm（在上一行加 import bm）"},
        ExprCase{"(n + 1", false, false, "!无法求值: (n + 1"}));

// The optional third argument wins over env->kivif in both directions: true allows an ordering the
// environment forbids, and false forbids one it allows.
TEST(EvalExpr, SwitchGivenByCallerOverridesEnvironment) {
  EnvPtr env = sample_env(false, false);
  EXPECT_EQ(outcome(eval_expr("n > 1", *env, true)), "True");
  env->kivif = true;
  EXPECT_EQ(outcome(eval_expr("n > 1", *env, false)), "!无法求值: n > 1");
}

// With xym on but no button list at all, a coordinate read must give a message rather than follow
// the null pointer. The message quotes the expression without its outer spaces but with the one
// inside, "x (ball)".
TEST(EvalExpr, CoordinateReadWithoutButtonList) {
  EnvPtr env = sample_env(false, true);
  env->button_list = nullptr;
  EXPECT_EQ(outcome(eval_expr(" x (ball) ", *env)), "!读坐标 x (ball) 时找不到按钮（请先声明 /bot/ 按钮）");
}

// a5 holds "5", which reads as a number, and comparing that with a list throws instead of
// returning a message. fv holds "five", which reads as no number, so it is merely unequal to the
// list.
TEST(EvalExpr, NumericTextAgainstListEndsTheRun) {
  EnvPtr env = sample_env(false, false);
  EXPECT_THROW((void)eval_expr("a5 = lst", *env), RuntimeFailure);
  EXPECT_EQ(outcome(eval_expr("fv = lst", *env)), "False");
}

// A chain of = signs nests one level for each sign, so passing the depth limit throws. The switch
// for kiv-if has to be on here because the last expression uses or.
TEST(EvalExpr, NestingBeyondTheLimitEndsTheRunOnlyWhenReached) {
  EnvPtr env = sample_env(true, false);
  std::string deep = "1";
  // Built from the constant, so the chain stays past the limit when the limit is changed.
  for (int i = 0; i < expr::kMaxDepth + 10; ++i) deep += "=1";
  EXPECT_THROW((void)eval_expr(deep, *env), RuntimeFailure);
  // The or short-circuits before the deep right side is needed.
  EXPECT_EQ(outcome(eval_expr("n or " + deep, *env)), "True");
}

// The zero comes as a literal, as the computed n - 3 with n = 3, and as a fraction. Each must
// throw, which ends the run, rather than return a message as an ordinary bad expression does.
TEST(EvalExpr, DivisionByZeroEndsTheRun) {
  EnvPtr env = sample_env(false, false);
  for (const char* e : {"n / 0", "n / (n - 3) = 1", "d / 0.0"}) {
    SCOPED_TRACE(e);
    EXPECT_THROW((void)eval_expr(e, *env), RuntimeFailure);
  }
}

// Length and depth are kept apart: a flat sum may have any of these 50000 additions without
// counting as nested, while brackets and signs inside each other do count.
TEST(EvalExpr, LongSumsAndDeepParentheses) {
  EnvPtr env = sample_env(false, false);
  std::string sum = "1";
  // Starting from 1 and adding 1 fifty thousand times gives 50001. An evaluator that recursed once
  // for each term would run into the depth limit here.
  for (int i = 0; i < 50000; ++i) sum += " + 1";
  EXPECT_EQ(outcome(eval_expr(sum, *env)), "50001");
  const std::string deep =
      std::string(expr::kMaxDepth + 10, '(') + "1" + std::string(expr::kMaxDepth + 10, ')') + " + 1";
  EXPECT_THROW((void)eval_expr(deep, *env), RuntimeFailure);
  // A row of minus signs nests just as brackets do, each sign applying to all that follows it.
  const std::string signs = std::string(expr::kMaxDepth + 10, '-') + "1 + 1";
  EXPECT_THROW((void)eval_expr(signs, *env), RuntimeFailure);
}

// Two values and whether they are equal; smart_neq is expected to give the opposite.
struct EqCase {
  Value a, b;
  bool want;
};

TEST(SmartEq, ComparesAcrossKinds) {
  // The largest int64_t has no exact double: converted, it becomes 2^63, one more than itself. The
  // case that uses it expects False, which holds only if the comparison does not first turn the
  // whole number into a double.
  const int64_t big = std::numeric_limits<int64_t>::max();
  // A number and a text that reads as that number are equal on their own, as 1 and "1" are, but
  // not as elements of two lists. Whole numbers and fractions do match inside lists, and lists of
  // different length are unequal. Texts compare with their case.
  const EqCase cases[] = {
      {Value(2), Value(2.0), true},
      {Value(true), Value(1), true},
      {Value("abc"), Value("ABC"), false},
      {Value(" 5 "), Value(5.0), true},
      {Value(5), Value("5.0"), true},
      {Value("x"), make_list({}), false},
      {make_list({Value(1), Value(2)}), make_list({Value(1), Value(2.0)}), true},
      {make_list({Value(1)}), make_list({Value("1")}), false},
      {make_list({Value(1)}), make_list({Value(1), Value(2)}), false},
      {Value(big), Value(static_cast<double>(big)), false},
      {Value(1), Value("1"), true},
      {Value(), Value(), true},
  };
  for (const EqCase& c : cases) {
    EXPECT_EQ(smart_eq(c.a, c.b), c.want) << literal_form(c.a) << " = " << literal_form(c.b);
    EXPECT_EQ(smart_neq(c.a, c.b), !c.want);
  }
  // The list stands on the left this time, so the failure does not depend on the order of the two
  // sides.
  EXPECT_THROW(smart_eq(make_list({}), Value("1")), RuntimeFailure);
}

// The result is the offset of the first match outside quotes, or -1. In "x' or" or y the double
// quotes hide the first or, and the single quote inside them opens nothing, so the match is the
// space at offset 7. A quote that is never closed hides everything after it.
TEST(Quotes, FindOutsideQuotes) {
  const struct {
    const char* text;
    const char* token;
    long want;
  } cases[] = {
      // clang-format off
      {"a or b", " or ", 1},         {"'a or b'", " or ", -1},      {"\"x' or\" or y", " or ", 7},
      {"'abc or d", " or ", -1},     {"a=\"=\"", "=", 1},           {"\"=\"", "=", -1},
      // clang-format on
      {"", "x", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(find_outside_quotes(c.text, c.token), c.want) << c.text;
}

// Pieces keep their spaces, and the quotes stay in them.
TEST(Quotes, SplitOutsideQuotes) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(split_outside_quotes("1,'a,b', 3"), (Pieces{"1", "'a,b'", " 3"}));
  // Even an empty text gives one piece, so a caller that counts pieces sees 1 and not 0.
  EXPECT_EQ(split_outside_quotes(""), (Pieces{""}));
  // A separator at the very end leaves an empty last piece; it is not dropped.
  EXPECT_EQ(split_outside_quotes("a,"), (Pieces{"a", ""}));
  // An open quote reaches to the end of the text, so the comma after it does not split.
  EXPECT_EQ(split_outside_quotes("\"a,b"), (Pieces{"\"a,b"}));
  EXPECT_EQ(split_outside_quotes("a::b", "::"), (Pieces{"a", "b"}));
}

}  // namespace
}  // namespace kiv
