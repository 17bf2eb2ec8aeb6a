// The plug-in bridge inside one process: libraries stay loaded between
// programs, and plug-in code may be called from two threads at once (a parse
// on the interface thread while a run executes plug-in statements).
#include <gtest/gtest.h>

#include <thread>

#include "core/interp/run.h"
#include "core/interp/session.h"
#include "core/parser/parse.h"
#include "plugin_folder.h"

namespace {

using kiv::test::PluginFolder;

TEST_F(PluginFolder, ParseAndExecuteOnTwoThreads) {
  write_lib("busy", R"(
import time

def parse_line(content, line, sm_imported):
    if content == "tick":
        time.sleep(0.001)
        return {"type": "TICK"}, None
    return None, None

def execute(node, env, registry, moves, output):
    time.sleep(0.001)
    env["ticks"] = env.get("ticks", 0) + 1
    output.append(("tick", None))
    return None
)");
  std::string program = "/being/\nimport busy\n";
  for (int i = 0; i < 40; ++i) program += "tick\n";

  int parsed = 0;
  std::thread parser([&] {
    for (int i = 0; i < 40; ++i)
      if (kiv::parse(program).nodes) ++parsed;
  });
  kiv::RunResult r;
  std::thread runner([&] { r = kiv::run_kiv(program); });
  parser.join();
  runner.join();

  EXPECT_EQ(parsed, 40);
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;
  kiv::Value ticks;
  ASSERT_TRUE(r.env->get("ticks", ticks));
  EXPECT_EQ(ticks.as_int(), 40);
  EXPECT_EQ(r.output->size(), 40u);
}

TEST_F(PluginFolder, HostCallbackDoesNotHoldTheInterpreter) {
  // The plug-in asks the host for input; while the host's callback blocks,
  // another thread must still be able to run plug-in code.
  write_lib("asker", R"(
def parse_line(content, line, sm_imported):
    return ({"type": "ASK"}, None) if content == "ask" else (None, None)

def execute(node, env, registry, moves, output):
    env["answer"] = env["_input_cb"]("?")
)");
  std::atomic<bool> in_callback{false}, release{false};
  kiv::RunExtras extras;
  extras.callbacks.input = [&](const std::string&) {
    in_callback = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::string("42");
  };
  kiv::RunResult r;
  std::thread runner([&] { r = kiv::run_kiv("/being/\nimport asker\nask\n", &extras); });
  while (!in_callback) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(kiv::parse("/being/\nimport asker\nask\n").nodes);  // would hang if the GIL were held
  release = true;
  runner.join();
  ASSERT_TRUE(r.errors.empty());
  kiv::Value answer;
  ASSERT_TRUE(r.env->get("answer", answer));
  EXPECT_EQ(answer.text(), "42");
}

TEST_F(PluginFolder, StopInterruptsPluginCodeThatSwallowsIt) {
  // A stop raises KeyboardInterrupt in a busy plug-in, and again when the
  // plug-in catches it; the plug-in can also ask whether a stop came. The
  // stop of one session does not reach another.
  write_lib("spinner", R"(
def parse_line(content, line, sm_imported):
    return ({"type": "SPIN"}, None) if content == "spin" else (None, None)

def execute(node, env, registry, moves, output):
    env["_print_cb"]("spinning")
    try:
        while True:
            pass
    except KeyboardInterrupt:
        env["seen"] = env["_stop_requested"]()
    while True:
        pass
)");
  std::atomic<bool> spinning{false};
  kiv::RunExtras extras;
  extras.callbacks.print = [&](const std::string&, std::optional<int>) { spinning = true; };
  kiv::Session stopped_one(extras), other;
  kiv::RunResult r;
  std::thread runner([&] { r = stopped_one.run("/being/\nimport spinner\nspin\nprint(after)\n"); });
  while (!spinning) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  stopped_one.cancel();
  runner.join();

  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(r.output->empty());
  kiv::Value seen;
  ASSERT_TRUE(r.env->get("seen", seen));
  EXPECT_TRUE(kiv::truthy(seen));
  EXPECT_FALSE(other.cancelled());

  // The interpreter is left clean: the next run of the same plug-in kind
  // is not hit by an interrupt left over from the stopped one.
  write_lib("quick",
            "def parse_line(c, l, s):\n    return ({'type': 'QUICK'}, None) if c == 'quick' else (None, None)\n"
            "def execute(node, env, registry, moves, output):\n    env['done'] = sum(range(100000))\n");
  kiv::Value done;
  EXPECT_TRUE(other.run("/being/\nimport quick\nquick\n").errors.empty());
  EXPECT_TRUE(other.env()->get("done", done));
}

TEST_F(PluginFolder, BrokenFileLoadsOnceCorrected) {
  write_lib("fixme", "def parse_line(:\n");
  auto first = kiv::parse("/being/\nimport fixme\n");
  ASSERT_FALSE(first.nodes);
  EXPECT_NE(first.errors[0].message.find("找不到语法库 \"fixme\""), std::string::npos);
  write_lib("fixme",
            "def parse_line(c, l, s):\n    return ({'type': 'PRINT', 'text': 'fixed'}, None) if c == 'fix' else (None, "
            "None)\n");
  auto r = kiv::run_kiv("/being/\nimport fixme\nfix\n");
  ASSERT_TRUE(r.errors.empty());
  EXPECT_EQ((*r.output)[0].text, "fixed");
}

}  // namespace
