// Loops, branches and functions, run as programs.
#include <gtest/gtest.h>

#include "core/interp/exec.h"
#include "core/interp/run.h"
#include "core/model/errors.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::run_program;
using testing::var_of;

// A whole program, one variable to look at when it has ended, and the error it should end with.
// Both results are given even for failing programs, because what was done before the failure stays
// visible.
struct ProgramCase {
  // Also becomes part of the GoogleTest name, so it may hold only letters, digits and underscores
  // and must be unique within its suite.
  const char* name;
  const char* program;
  const char* var;       // the variable to read afterwards
  // "(undefined)" stands for a variable that does not exist after the run.
  const char* want_var;  // its literal form
  // An owning string, since many expected messages are put together by err() at run time and a
  // bare pointer into such a temporary would dangle. Empty means that the program ends without an
  // error.
  std::string want_error;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

// One fixture for the three tables below; each is instantiated under its own prefix and runs
// through the same test body.
class Programs : public ::testing::TestWithParam<ProgramCase> {};

// Both checks are expectations, so a wrong error does not hide a wrong variable.
TEST_P(Programs, EndWithVariableAndError) {
  const ProgramCase& c = GetParam();
  RunResult r = run_program(c.program);
  EXPECT_EQ(error_of(r), c.want_error) << c.program;
  EXPECT_EQ(var_of(r, c.var), c.want_var) << c.program;
}

// The two limits act at different times. A counted loop knows its number beforehand and is refused
// before the first round, leaving c at 0; a conditional loop is stopped after 10000 rounds,
// leaving c at 10000.
const std::string kCountedOverflow = err(ERR_LOOP, "for(10001) 超过 10000 次上限，请用 10000 以内的次数");
const std::string kConditionalOverflow = err(ERR_LOOP, "条件循环超过 10000 次自动停止（条件可能永远不成立）");

// A count is read once and cut to a whole number: 2.9 gives two rounds, 20000.5 is reported as
// 20000, and a negative count gives none. A conditional loop runs until its condition holds, so
// "for c = 5" with c at 5 does nothing. Starting from 0, c = 10000 is reached by exactly the 10000
// rounds allowed, and c = 10001 would need one more.
INSTANTIATE_TEST_SUITE_P(
    Loops, Programs,
    ::testing::Values(
        ProgramCase{"Counted10000", "c = 0\nfor(10000):\n    c = c + 1\n", "c", "10000", ""},
        ProgramCase{"CountedOverLimitBeforeAnyRound", "c = 0\nfor(10001):\n    c = c + 1\n", "c", "0",
                    kCountedOverflow},
        ProgramCase{"CountNegative", "n = -3\nc = 0\nfor(n):\n    c = c + 1\n", "c", "0", ""},
        ProgramCase{"CountTruncated", "n = 2.9\nc = 0\nfor(n):\n    c = c + 1\n", "c", "2", ""},
        ProgramCase{"CountFixedBeforeFirstRound", "n = 3\nc = 0\nfor(n):\n    n = 100\n    c = c + 1\n", "c", "3", ""},
        ProgramCase{"CountText", "n = \"3\"\nfor(n):\n    c = 1\n", "c", "(undefined)",
                    "for(n) 不是数字，没法按次数循环"},
        ProgramCase{"CountUndefined", "for(n):\n    c = 1\n", "c", "(undefined)", "变量 'n' 未定义"},
        ProgramCase{"CountVariableOverLimit", "n = 20000.5\nfor(n):\n    c = 1\n", "c", "(undefined)",
                    err(ERR_LOOP, "for(20000) 超过 10000 次上限，请用 10000 以内的次数")},
        ProgramCase{"ConditionHoldsAlready", "c = 5\nfor c = 5:\n    c = c + 1\n", "c", "5", ""},
        ProgramCase{"ConditionNeeds10000", "c = 0\nfor c = 10000:\n    c = c + 1\n", "c", "10000", ""},
        ProgramCase{"ConditionNeeds10001", "c = 0\nfor c = 10001:\n    c = c + 1\n", "c", "10000",
                    kConditionalOverflow},
        ProgramCase{"ConditionMessage", "for zz = 1:\n    c = 1\n", "c", "(undefined)", "变量 'zz' 未定义"},
        ProgramCase{"ErrorInsideLoopStopsRun", "c = 0\nfor(5):\n    c = c + 1\n    if c = 3:\n        q = zz\n", "c",
                    "3", "变量 'zz' 未定义"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The text "5" equals the number 5, while "five" goes to the else branch. As a bare condition the
// text "0" counts as true. An ordering without kiv-if is an error that ends the run, so r is never
// set.
INSTANTIATE_TEST_SUITE_P(
    Branches, Programs,
    ::testing::Values(
        ProgramCase{"TextFiveEqualsFive", "a = \"5\"\nif a = 5:\n    r = 1\nelse:\n    r = 2\n", "r", "1", ""},
        ProgramCase{"ElseBranch", "a = \"five\"\nif a = 5:\n    r = 1\nelse:\n    r = 2\n", "r", "2", ""},
        ProgramCase{"TextZeroIsTrue", "a = \"0\"\nif a:\n    r = 1\n", "r", "1", ""},
        ProgramCase{"KivIfOperators", "import kiv-if\na = 2\nif a > 1 and a < 3:\n    r = 1\n", "r", "1", ""},
        ProgramCase{"NoKivIf", "a = 2\nif a > 1:\n    r = 1\n", "r", "(undefined)", "无法求值: a > 1"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// In Recursion200 each call raises d by one, and the 200th finds 200 < 200 false and stops. In
// Recursion201 the 200th call still calls again, and that call is refused before its body runs, so
// d stays at 200. A parameter is put back after the call, or removed if it was new, while other
// variables set in the body remain. In "/p=1=1" the first = belongs to the argument and the rest
// is its value, a comparison that gives True.
INSTANTIATE_TEST_SUITE_P(
    Functions, Programs,
    ::testing::Values(
        // The parameter gets its old value back; total keeps the body's value.
        ProgramCase{"ParameterRestored", "p = 1\n/def/(f)/v/p\n    total = p\n    p = 99\ndef f /p=7\nr = p\n", "total",
                    "7", ""},
        ProgramCase{"ParameterRestoredValue", "p = 1\n/def/(f)/v/p\n    p = 99\ndef f /p=7\n", "p", "1", ""},
        ProgramCase{"NewParameterRemoved", "/def/(f)/v/p\n    total = p\ndef f /p=7\n", "p", "(undefined)", ""},
        ProgramCase{"ComparisonArgumentIsFlag", "/def/(f)/v/p\n    q = p\ndef f /p=1=1\n", "q", "True", ""},
        ProgramCase{"CallBeforeDefinition", "def f\n/def/(f):\n    q = 1\n", "q", "(undefined)",
                    err(ERR_ENTITY, "找不到自定义函数 'f'（请先 /def/ 定义它）")},
        ProgramCase{"UnknownParameter", "/def/(f)/v/a/v/b\n    q = 1\ndef f /c=1\n", "q", "(undefined)",
                    err(ERR_ARG, "函数 'f' 没有参数 'c'（可用参数: ['a', 'b']）")},
        ProgramCase{"UnknownParameterNoParams", "/def/(f):\n    q = 1\ndef f /c=1\n", "q", "(undefined)",
                    err(ERR_ARG, "函数 'f' 没有参数 'c'（可用参数: 无）")},
        // Parameters bound before the failing argument stay bound.
        ProgramCase{"ArgumentFails", "/def/(f)/v/a/v/b\n    q = 1\ndef f /a=5/b=zz\n", "a", "5",
                    err(ERR_ARG, "函数 'f' 参数 b 求值失败: 变量 'zz' 未定义")},
        ProgramCase{"LaterDefinitionReplaces", "/def/(f):\n    q = 1\n/def/(f):\n    q = 2\ndef f\n", "q", "2", ""},
        ProgramCase{"Recursion200",
                    "import kiv-if\nd = 0\n/def/(f):\n    d = d + 1\n    if d < 200:\n        def f\ndef f\n", "d",
                    "200", ""},
        ProgramCase{"Recursion201",
                    "import kiv-if\nd = 0\n/def/(f):\n    d = d + 1\n    if d < 201:\n        def f\ndef f\n", "d",
                    "200", err(ERR_SIGNAL, "运行时错误: 函数调用嵌套超过 200 层（递归太深）")},
        // A block of the body ends where its indentation does.
        ProgramCase{"AfterFalseIfInBody", "r = 0\n/def/(f):\n    if 1 = 2:\n        r = 1\n    r = r + 10\ndef f\n",
                    "r", "10", ""},
        ProgramCase{"AfterLoopInBody", "r = 0\n/def/(f):\n    for(3):\n        r = r + 1\n    r = r * 10\ndef f\n", "r",
                    "30", ""},
        ProgramCase{"EndlessRecursion", "/def/(f):\n    def f\ndef f\n", "d", "(undefined)",
                    err(ERR_SIGNAL, "运行时错误: 函数调用嵌套超过 200 层（递归太深）")}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Nesting deeper than the stack allows ends the run; it never overflows.
TEST(Executor, DeepNestingEndsWithRuntimeFailure) {
  // The tree is built by hand, without the parser, so it is the executor alone that meets the
  // depth.
  auto root = make_node(Kind::IF);
  // A condition that is true at every level, so that execution goes on down into each body.
  root->set_condition("1");
  // A plain pointer is enough here: each node is owned by the body of its parent, and root holds
  // the first.
  Node* at = root.get();
  for (int i = 0; i < 200000; ++i) {
    auto child = make_node(Kind::IF);
    child->set_condition("1");
    // The child has to be in its parent's body before the pointer moves on to it; otherwise the
    // last owner would go at the end of the round and leave the pointer dangling.
    at->body_mut()->push_back(child);
    at = child.get();
  }
  // run_handler hands the failure back as a message, so it can be examined after the tree has been
  // taken apart.
  const Message m =
      run_handler({root}, std::make_shared<Env>(), std::make_shared<OutputList>(), std::make_shared<ButtonList>());
  // Taken apart from the top: dropping it whole would recurse as deep.
  for (NodePtr n = root; n;) {
    // Takes shared ownership of the child before the parent's body is cleared; without it the
    // clear would destroy the child and everything below it in one recursive go.
    NodePtr next = n->body().empty() ? nullptr : n->body().front();
    n->body_mut()->clear();
    n = next;
  }
  // Stands after the loop on purpose of order: a failed assertion returns from the test at once,
  // and returning with the tree still whole would destroy it recursively.
  ASSERT_TRUE(m.has_value());
  EXPECT_NE(m->find("运行时错误"), std::string::npos) << *m;
}

}  // namespace
}  // namespace kiv
