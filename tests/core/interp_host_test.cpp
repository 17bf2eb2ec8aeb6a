// Input, keys, random numbers, waits, switches and library statements.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/interp/exec.h"
#include "core/libs/registry.h"
#include "core/model/errors.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::run_program;
using testing::var_of;

// The first die key calls stop although nothing was open, and the second open key calls nothing
// because capture is already on. That leaves "stop start stop ". While capture is on, the read
// takes its text from the key_read callback.
TEST(Keys, CallbacksAreCalledAsCaptureOpensAndCloses) {
  std::string calls;
  RunExtras extras;
  extras.callbacks.key_start = [&] { calls += "start "; };
  extras.callbacks.key_stop = [&] { calls += "stop "; };
  extras.callbacks.key_read = [&] { return std::string("ab"); };
  RunResult r = run_program("import kiv-key\ndie key\nopen key\nopen key\nk = <key>\ndie key\n", &extras);
  EXPECT_EQ(error_of(r), "");
  EXPECT_EQ(calls, "stop start stop ");
  EXPECT_EQ(var_of(r, "k"), "'ab'");
  // After the last die key the environment must show capture as closed and keep no leftover keys.
  EXPECT_EQ(r.env->key_open, false);
  EXPECT_EQ(r.env->key_buf, "");
}

// The node is run directly, with no callbacks set up, so the text can come only from key_buf.
// Reading also empties it, so the same keys are not delivered twice.
TEST(Keys, WithoutCallbackTheBufferIsReadAndEmptied) {
  auto env = std::make_shared<Env>();
  env->key_buf = "xy";
  auto read = make_node(Kind::KEY_READ, 1);
  read->set_name("k");
  // run_nodes returns an optional message, and an empty one means success. This node needs neither
  // an output list nor buttons, so both are null.
  ASSERT_FALSE(run_nodes(read, env, nullptr, nullptr));
  Value k;
  ASSERT_TRUE(env->get("k", k));
  EXPECT_EQ(k.text(), "xy");
  EXPECT_EQ(env->key_buf, "");
}

// An exception from the host's callback does not escape from the run: it becomes a diagnostic with
// line -1, carrying the text of the exception. What was printed before stays in the output, and
// the statement after it is not reached.
TEST(Keys, FailingKeyCallbackEndsTheRun) {
  RunExtras extras;
  extras.callbacks.key_start = [] { throw std::runtime_error("no keyboard"); };
  RunResult r = run_program("import kiv-key\nprint(\"a\")\nopen key\nprint(\"b\")\n", &extras);
  EXPECT_EQ(r.errors, (std::vector<Diagnostic>{{-1, err(ERR_SIGNAL, "运行时错误: no keyboard")}}));
  EXPECT_EQ(r.output->size(), 1u);
}

// Unlike a failing key callback, a failing input callback does not end the run: the variable gets
// an empty text and the next statement follows.
TEST(Input, CallbackAnswerOrEmptyOnFailure) {
  std::vector<std::string> prompts;
  RunExtras extras;
  extras.callbacks.input = [&](const std::string& prompt) -> std::string {
    // Recorded before the throw, so the size is 2 during the second call and the failed prompt is
    // still in the list.
    prompts.push_back(prompt);
    if (prompts.size() == 2) throw std::runtime_error("dialog closed");
    return "5";
  };
  RunResult r = run_program("a = input(\"你几岁?\")\nb = input(\"再说一次\")\nif a = 5:\n    ok = 1\n", &extras);
  EXPECT_EQ(error_of(r), "");
  EXPECT_EQ(prompts, (std::vector<std::string>{"你几岁?", "再说一次"}));
  // The answer stays a text, yet "if a = 5" holds, because a text that reads as a number equals
  // that number.
  EXPECT_EQ(var_of(r, "a"), "'5'");
  EXPECT_EQ(var_of(r, "b"), "''");
  EXPECT_EQ(var_of(r, "ok"), "1");
}

// The bounds may come in either order, as in bm/6/1. lo is 2.9 and is cut to 2, so bm/lo/2 draws
// between 2 and 2 and can give nothing else.
TEST(Random, DrawsWithinBoundsInEitherOrder) {
  RunResult r =
      run_program("import bm\nlo = 2.9\nfor(200):\n    a = bm/6/1\n    b = bm/lo/2\n    if a = 0:\n        bad = 1\n");
  ASSERT_EQ(error_of(r), "");
  // Read after the loop, so these are the values of the last of the 200 rounds.
  Value a, b;
  ASSERT_TRUE(r.env->get("a", a));
  ASSERT_TRUE(r.env->get("b", b));
  EXPECT_GE(a.as_int(), 1);
  EXPECT_LE(a.as_int(), 6);
  EXPECT_EQ(b.as_int(), 2);
}

// A text is refused as a bound even when it reads as a number, unlike in a comparison. An
// undefined name gives this same message, not the one about undefined variables.
TEST(Random, BoundsMustBeNumbers) {
  const char* message = "随机数范围必须是数字（例: x = bm/1/10）";
  EXPECT_EQ(error_of(run_program("import bm\nlo = \"3\"\na = bm/lo/9\n")), message);
  EXPECT_EQ(error_of(run_program("import bm\na = bm/1/nope\n")), message);
}

// Zero is allowed, and anything above 3600 is refused. The message shows the seconds as a
// fraction, so wait(5000) is reported as 5000.0.
TEST(Wait, LimitAndConsumedWaits) {
  EXPECT_EQ(error_of(run_program("wait(0)\n")), "");
  EXPECT_EQ(error_of(run_program("wait(3600.5)\n")),
            err(ERR_LOOP, "wait(3600.5) 超过 3600 秒上限，请用 3600 以内的秒数"));
  EXPECT_EQ(error_of(run_program("wait(5000)\n")),
            err(ERR_LOOP, "wait(5000.0) 超过 3600 秒上限，请用 3600 以内的秒数"));
  auto wait = make_node(Kind::WAIT, 1);
  wait->set_seconds(5000.0);
  // The same 5000 seconds that are refused above pass without a message once the node is marked as
  // consumed.
  wait->set_consumed(true);
  EXPECT_FALSE(run_nodes(wait, std::make_shared<Env>(), nullptr, nullptr));
}

// After its import botlight reads as 1, and botlight_0 sets it to 0. b1 was assigned in between
// and keeps the 1. The other two imports turn on the switches in the environment.
TEST(Switches, ImportsAndBotlight) {
  RunResult r = run_program("import botlight\nimport xym\nimport kiv-if\nb1 = botlight\nbotlight_0\n");
  EXPECT_EQ(error_of(r), "");
  EXPECT_EQ(var_of(r, "b1"), "1");
  EXPECT_EQ(var_of(r, "botlight"), "0");
  EXPECT_TRUE(r.env->xym);
  EXPECT_TRUE(r.env->kivif);
}

// Covers the three ways an executor can end: without a message, with one, or by throwing. Which
// executor runs is decided by the lib name set on the node.
TEST(Libraries, NodesGoToTheirExecutor) {
  std::string seen;
  // The executor refers to the local string seen, so nodes of this library must not be run once
  // the test has ended.
  register_lib("h3probe", nullptr,
               [&](const NodePtr& node, const EnvPtr& env, const ButtonListPtr&, const MoveListPtr&,
                   const OutputListPtr& output) -> Message {
                 seen += node->type() + (output ? " out" : "") + " ";
                 if (node->extra().count("fail")) return "probe says no";
                 if (node->extra().count("throw")) throw std::runtime_error("probe broke");
                 return std::nullopt;
               });
  // Makes a node of any type that belongs to the probe library. The flag becomes a key in its
  // extra map, which the executor looks up; null adds none.
  auto lib_node = [](std::string type, const char* flag) {
    auto n = std::make_shared<Node>(std::move(type), 1);
    n->set_lib("h3probe");
    if (flag) n->extra_mut()[flag] = Value(true);
    return n;
  };
  auto env = std::make_shared<Env>();
  EXPECT_FALSE(run_nodes(NodeList{lib_node("LIB_NODE", nullptr), lib_node("MY_KIND", nullptr)}, env, nullptr, nullptr));
  // Both nodes report " out" although the call passed a null output list, so the executor is given
  // a list in any case. The type MY_KIND is not built in and still arrives under its own name.
  EXPECT_EQ(seen, "LIB_NODE out MY_KIND out ");
  // A message from the executor comes back unchanged, without any prefix.
  EXPECT_EQ(run_nodes(lib_node("LIB_NODE", "fail"), env, nullptr, nullptr), "probe says no");
  // Through run_handler a thrown exception becomes a run-time error message and does not reach the
  // caller.
  EXPECT_EQ(
      run_handler({lib_node("LIB_NODE", "throw")}, env, std::make_shared<OutputList>(), std::make_shared<ButtonList>()),
      err(ERR_SIGNAL, "运行时错误: probe broke"));
  // A built-in kind made by a library runs as that kind; an unknown library does nothing.
  auto print = lib_node("PRINT", nullptr);
  print->set_text("hi");
  auto orphan = lib_node("LIB_NODE", nullptr);
  // Replaces the library name set by lib_node, so no registered executor matches.
  orphan->set_lib("h3nosuchlib");
  auto out = std::make_shared<OutputList>();
  EXPECT_FALSE(run_nodes(NodeList{print, orphan}, env, out, nullptr));
  // The one entry comes from the PRINT node; the orphan adds neither output nor a message.
  EXPECT_EQ(out->size(), 1u);
}

}  // namespace
}  // namespace kiv
