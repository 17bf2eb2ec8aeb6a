// Assignment, printing and console colours, on nodes built by hand.
// The print cases name only the fields of a statement they set; the rest
// keep their defaults, which is what they test.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/interp/color.h"
#include "core/interp/statements.h"
#include "core/model/errors.h"

namespace kiv {
namespace {

// Drives exec_assign and exec_print directly, without parser or run, on an environment with one
// variable of each kind. An assignment case builds a node with assign, runs it through assigned
// and compares the literal form of what was stored; a print case builds its node from a PrintSpec
// and compares the output entries. Failures come back as a message, which the tables mark with
// "!", except division by zero, which throws. Table rows take a fresh environment because
// assignments change it.
EnvPtr sample_env() {
  auto env = std::make_shared<Env>();
  env->set("b", Value(2));
  env->set("s", Value("x"));
  env->set("t", Value(true));
  env->set("num", Value(3));
  env->set("dec", Value(3.0));
  env->set("big", Value(std::numeric_limits<int64_t>::max()));
  env->set("lst", make_list({Value(1), Value("x"), Value(2.5)}));
  env->set("empty", make_list({}));
  return env;
}

// Keeps the right-hand side as unevaluated text, so that exec_assign does the reading and
// calculating. The target is a, a name that sample_env leaves undefined.
NodePtr assign(std::string value) {
  auto n = make_node(Kind::ASSIGN, 1);
  n->set_name("a");
  n->set_value(Value(std::move(value)));
  return n;
}

// The stored value's literal form, or "!" and the message.
std::string assigned(const Node& n, Env& env, const char* target = "a") {
  // A returned message means failure, and the variable is then not looked at. The target is a
  // parameter because the growing tests assign to names other than a.
  if (Message m = exec_assign(n, env)) return "!" + *m;
  Value v;
  if (!env.get(target, v)) return "(nothing stored)";
  return literal_form(v);
}

TEST(Assign, RightHandSides) {
  // Whole numbers stay whole until a decimal joins in (1.5 * 2 gives 3.0) or the result does not
  // fit in 64 bits, as with big + 1. Division gives a whole number when it comes out even: 8 / 2
  // is 4, 7 / 2 is 3.5. True counts as 1, so t + t is 2. The remainder takes the sign of the
  // divisor: -7 % 3 is 2 and 7 % -3 is -2.
  const struct {
    // A text that does not parse as an expression is reported whole as an undefined variable, as
    // "(b + 1" is. Of several unknown names the leftmost is reported: zz + yy names zz.
    const char* value;
    // A single = inside the value compares, so "b = 2" stores True, while "a = 1" fails because a
    // has no value yet.
    const char* want;
  } cases[] = {
      {"1 + 2.5", "3.5"},
      {"7 - 2", "5"},
      {"-5 + 3", "-2"},
      {"5 - -3", "8"},
      {"b - 0.5", "1.5"},
      {"t + t", "2"},
      {"big + 1", "9.223372036854776e+18"},
      {"b + c + d", "!变量 'c' 未定义"},
      {"2 * (3 + 4)", "14"},
      {"1 + 2 + 3", "6"},
      {"10 - 2 - 3", "5"},
      {"12 / 2 / 3", "2"},
      {"b + num * 2", "8"},
      {"(b + num) * 2", "10"},
      {"8 / 2", "4"},
      {"7 / 2", "3.5"},
      {"1.5 * 2", "3.0"},
      {"-b", "-2"},
      {"-(b + 1) * 2", "-6"},
      {"2 * -3", "-6"},
      {"t * 3", "3"},
      {"dec / 2", "1.5"},
      {"2.5e-1 * 4", "1.0"},
      {"big * 2", "1.8446744073709552e+19"},
      {"\"x\" * 2", "!乘除运算仅支持数字类型"},
      {"-s", "!加减运算仅支持数字类型"},
      {"s + 'b'", "!加减运算仅支持数字类型"},
      {"(b + 1", "!变量 '(b + 1' 未定义"},
      {"b c + 1", "!变量 'b c + 1' 未定义"},
      {"bm/1/10", "!随机数语法需要先 import bm（在上一行加 import bm）"},
      {"x(ball) + 1", "!读坐标 x(按钮)/y(按钮) 需要先 import xym（在上一行加 import xym）"},
      {"zz + 1", "!变量 'zz' 未定义"},
      {"zz + yy", "!变量 'zz' 未定义"},
      {"1 + zz", "!变量 'zz' 未定义"},
      {"\"x\" + 1", "!加减运算仅支持数字类型"},
      {"lst + 1", "!列表只能和列表相加（在末尾加一个元素写 a = a + [v]）"},
      {"1e-3", "!变量 '1e-3' 未定义"},
      {"[]", "[]"},
      {"[ ]", "[]"},
      {"[1,,2]", "!列表 'a' 里有空元素，请检查逗号"},
      {"[1,]", "!列表 'a' 里有空元素，请检查逗号"},
      {"[zz, ]", "!列表元素 'zz' 不是数字也不是已定义的变量"},
      {"[\"a,b\", 3]", "['a,b', 3]"},
      {"[b, s, 1.5, 'q']", "[2, 'x', 1.5, 'q']"},
      {"'hi'", "'hi'"},
      {"007", "7"},
      {"-2.5", "-2.5"},
      {"s", "'x'"},
      {"x(ball)", "!读坐标 x(按钮)/y(按钮) 需要先 import xym（在上一行加 import xym）"},
      {"a = 1", "!变量 'a' 未定义"},
      {"b = 2", "True"},
      {"7 % 3", "1"},
      {"-7 % 3", "2"},
      {"7 % -3", "-2"},
      {"7.5 % 2", "1.5"},
      {"lst + [3]", "[1, 'x', 2.5, 3]"},
      {"[b] + [b + 1]", "[2, 3]"},
      {"len(lst)", "3"},
      {"lst[1]", "'x'"},
      {"lst[b - 1] and '!'", "'x!'"},
      {"\"得分：\" and b * 10", "'得分：20'"},
      {"lst[3]", "!Entity missing. 实体缺失（找不到这东西）。 列表 'lst' 没有第 3 个元素（范围 0~2）"},
      {"b[0]", "!Type mismatch. 类型不匹配（不能直接打印数字）。 'b' 不是列表，不能用 b[0]"},
  };
  for (const auto& c : cases) {
    // Made anew for each row: a row that succeeds stores a, and the row "a = 1" would then find it
    // defined.
    EnvPtr env = sample_env();
    EXPECT_EQ(assigned(*assign(c.value), *env), c.want) << c.value;
  }
}

TEST(Assign, DivisionByZeroEndsTheRun) {
  // The zero is reached in four ways: a literal, a computed 3 - 3, a decimal, and a bracket of 2 -
  // 2 in the middle of a longer expression.
  for (const char* rhs : {"b / 0", "b / (num - 3)", "dec / 0.0", "1 + 4 / (b - 2) * 3"}) {
    SCOPED_TRACE(rhs);
    EnvPtr env = sample_env();
    // The fault arrives as an exception and not as a Message, so a caller of exec_assign has to
    // handle both.
    EXPECT_THROW((void)exec_assign(*assign(rhs), *env), RuntimeFailure);
  }
}

TEST(Assign, ListsAreSharedNotCopied) {
  EnvPtr env = sample_env();
  Value lst, whole, nested;
  ASSERT_TRUE(env->get("lst", lst));
  ASSERT_FALSE(exec_assign(*assign("lst"), *env));
  ASSERT_TRUE(env->get("a", whole));
  // Compares list pointers: after a = lst both names refer to one list, and a change through
  // either is visible in the other.
  EXPECT_EQ(whole.list(), lst.list());
  ASSERT_FALSE(exec_assign(*assign("[lst]"), *env));
  ASSERT_TRUE(env->get("a", nested));
  // Wrapping lst in brackets makes an outer list, but its element still points to the original
  // list.
  EXPECT_EQ(nested.list()->at(0).list(), lst.list());
}

TEST(Assign, Concatenation) {
  EnvPtr env = sample_env();
  auto n = make_node(Kind::ASSIGN, 1);
  n->set_name("a");
  // In a part, false marks literal text and true marks a variable name to read.
  n->set_concat(Concat{{false, "v="}, {true, "num"}, {true, "lst"}});
  // A list joins the text in its literal form, with quotes around 'x'. The result then contains
  // single quotes, so its own literal form uses double ones.
  EXPECT_EQ(assigned(*n, *env), "\"v=3[1, 'x', 2.5]\"");
  n = make_node(Kind::ASSIGN, 1);
  n->set_name("a");
  n->set_concat(Concat{{false, "v="}, {true, "zz"}});
  EXPECT_EQ(assigned(*n, *env), "!变量 'zz' 未定义");
}

// s = s and ...: the text grows where it is, reads itself as it was, and a
// part that cannot be read leaves it unchanged.
TEST(Assign, ConcatenationOntoItself) {
  EnvPtr env = sample_env();
  const auto grow = [&env](const char* target, Concat parts) {
    auto n = make_node(Kind::ASSIGN, 1);
    n->set_name(target);
    n->set_concat(std::move(parts));
    return assigned(*n, *env, target);
  };
  EXPECT_EQ(grow("s", Concat{{true, "s"}, {false, "-"}, {true, "num"}}), "'x-3'");
  // Both parts read s as it was before the statement, "x-3", which gives "x-3x-3". Reading the
  // second part after the first had been added would go wrong as soon as other text stood between
  // them.
  EXPECT_EQ(grow("s", Concat{{true, "s"}, {true, "s"}}), "'x-3x-3'");
  // The "!" comes before the unknown zz, so a version that appended part by part would leave it
  // behind in s; the check below rules that out.
  EXPECT_EQ(grow("s", Concat{{true, "s"}, {false, "!"}, {true, "zz"}}), "!变量 'zz' 未定义");
  Value s;
  ASSERT_TRUE(env->get("s", s));
  EXPECT_EQ(s.text(), "x-3x-3");
  // A number is not grown in place: it becomes the text.
  EXPECT_EQ(grow("num", Concat{{true, "num"}, {false, "!"}}), "'3!'");
}

// A print node: text, ref (with str_mode or list_index) or concat.
struct PrintSpec {
  const char* text = nullptr;
  const char* ref = nullptr;
  // True prints the value as plain text, false prints it directly, which numbers refuse.
  std::optional<bool> str_mode;
  std::optional<int64_t> index;
  // Its presence alone turns the node into a coloured print, even when the code is out of range.
  std::optional<int64_t> color;
};

// Sets text and ref only when given, because a null pointer cannot become text. The optional
// fields are passed on even when empty.
NodePtr print_node(const PrintSpec& p) {
  auto n = make_node(p.color ? Kind::PRINT_C : Kind::PRINT, 1);
  if (p.text) n->set_text(p.text);
  if (p.ref) n->set_ref(p.ref);
  n->set_str_mode(p.str_mode);
  n->set_list_index(p.index);
  n->set_color(p.color);
  return n;
}

TEST(Print, Forms) {
  const std::string no_number = err(ERR_TYPE, "print() 不能直接打印数字，请用 print(str num)");
  // With str_mode a list prints as its elements joined by commas, 1,x,2.5; without it, in its
  // literal form. True is refused like a number when str_mode is off. The range in an index
  // message ends at size - 1, so an empty list reports 0~-1. The row with both an unknown zz and
  // colour 38 pins that the colour is checked first.
  const struct {
    PrintSpec node;
    std::string want;  // the printed text, or "!" and the message
  } cases[] = {
      {{.text = "你好"}, "你好"},
      {{.ref = "lst", .str_mode = true}, "1,x,2.5"},
      {{.ref = "lst", .str_mode = false}, "[1, 'x', 2.5]"},
      {{.ref = "lst", .index = 0}, "1"},
      {{.ref = "lst", .index = 2}, "2.5"},
      {{.ref = "lst", .index = 3}, "!" + err(ERR_ENTITY, "列表 'lst' 没有第 3 个元素（范围 0~2）")},
      {{.ref = "empty", .index = 0}, "!" + err(ERR_ENTITY, "列表 'empty' 没有第 0 个元素（范围 0~-1）")},
      {{.ref = "num", .index = 0}, "!" + err(ERR_TYPE, "'num' 不是列表，不能用 print(int 0 num)")},
      {{.ref = "num", .str_mode = false}, "!" + no_number},
      {{.ref = "t", .str_mode = false}, "!" + err(ERR_TYPE, "print() 不能直接打印数字，请用 print(str t)")},
      {{.ref = "num", .str_mode = true}, "3"},
      {{.ref = "dec", .str_mode = true}, "3.0"},
      {{.ref = "s", .str_mode = false}, "x"},
      {{.ref = "zz", .str_mode = true}, "!" + err(ERR_ENTITY, "变量 'zz' 未定义")},
      {{.ref = "zz", .str_mode = true, .color = 38}, "!" + err(ERR_TYPE, "色号 38 超出范围（可用 30-37）")},
      {{.text = "a", .color = 29}, "!" + err(ERR_TYPE, "色号 29 超出范围（可用 30-37）")},
  };
  for (const auto& c : cases) {
    EnvPtr env = sample_env();
    OutputList out;
    const Message m = exec_print(*print_node(c.node), *env, out);
    // Success requires exactly one entry; any other number shows up as a count, which matches no
    // row.
    const std::string got =
        m ? "!" + *m : (out.size() == 1 ? out[0].text : "(entries: " + std::to_string(out.size()) + ")");
    EXPECT_EQ(got, c.want) << (c.node.text ? c.node.text : c.node.ref);
    if (m) {
      // A refused print must not leave a partial entry behind.
      EXPECT_TRUE(out.empty());
    }
  }
}

TEST(Print, ColourAndConcatenation) {
  EnvPtr env = sample_env();
  OutputList out;
  auto n = print_node({.text = "hi", .color = 31});
  ASSERT_FALSE(exec_print(*n, *env, out));
  n = print_node({});
  n->set_concat(Concat{{false, "n="}, {true, "num"}});
  ASSERT_FALSE(exec_print(*n, *env, out));
  // The output keeps the text and its colour code apart, without escape sequences in the text.
  EXPECT_EQ(out, (OutputList{{"hi", 31}, {"n=3", std::nullopt}}));
  n = print_node({});
  n->set_concat(Concat{{true, "zz"}});
  EXPECT_EQ(exec_print(*n, *env, out), err(ERR_ENTITY, "变量 'zz' 未定义"));
}

TEST(Print, EveryEntryReachesTheCallbackAndItsFailureChangesNothing) {
  EnvPtr env = sample_env();
  std::vector<std::pair<std::string, std::optional<int>>> seen;
  env->callbacks.print = [&](const std::string& text, std::optional<int> color) {
    seen.emplace_back(text, color);
    // Thrown after the call is recorded, to show that a failing host changes neither the returned
    // message nor the stored entries.
    throw std::runtime_error("host gone");
  };
  OutputList out;
  EXPECT_FALSE(exec_print(*print_node({.text = "a", .color = 33}), *env, out));
  // Called directly to show that entries written without a print statement reach the callback by
  // the same path.
  emit_output("b", std::nullopt, *env, out);
  EXPECT_EQ(out, (OutputList{{"a", 33}, {"b", std::nullopt}}));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].second, 33);
  EXPECT_EQ(seen[1].first, "b");
}

TEST(ColorTest, WrapsKnownCodesOnly) {
  // The eight codes are 30 to 37, the range that the print messages name.
  EXPECT_EQ(Color::MAP.size(), 8u);
  EXPECT_EQ(Color::MAP.at(30), "\x1b[30m");
  EXPECT_EQ(Color::apply("hi", 31), "\x1b[31mhi\x1b[0m");
  // An unknown code returns the bare text, without even the reset sequence at the end.
  EXPECT_EQ(Color::apply("hi", 38), "hi");
  EXPECT_EQ(Color::apply("hi", std::nullopt), "hi");
}

}  // namespace
}  // namespace kiv
