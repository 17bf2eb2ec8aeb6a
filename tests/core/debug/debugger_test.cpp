// The debugger: where stepping and breakpoints pause, what a pause shows of
// the program's variables, and a stop while the worker is held.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/debug/debugger.h"
#include "core/interp/session.h"

namespace kiv {
namespace {

std::string with_entry(std::string_view body) { return "/being/\n" + std::string(body); }

enum class Answer { Step, Continue };

// Runs the program with a debugger that answers every pause at once, on the
// worker, and returns the lines it paused at.
std::vector<int> paused_lines(std::string_view body, Answer answer, std::set<int> breakpoints = {}) {
  std::vector<int> lines;
  Debugger* self = nullptr;
  Debugger debugger([&](const DebugPause& p) {
    lines.push_back(p.line);
    if (answer == Answer::Step)
      self->step();
    else
      self->run_to_breakpoint();
  });
  self = &debugger;
  debugger.breakpoints().set_lines(std::move(breakpoints));
  Session session;
  session.set_observer(&debugger);
  RunResult r = session.run(with_entry(body));
  EXPECT_TRUE(r.errors.empty()) << r.errors.front().message;
  EXPECT_FALSE(debugger.paused());
  return lines;
}

TEST(Debugger, PausesWhereStepsAndBreakpointsLead) {
  struct Case {
    const char* name;
    const char* body;  // the program from line 2
    Answer answer;
    std::set<int> breakpoints;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"each loop round pauses inside the loop",
       "a = 0\nfor(2):\n    a = a + 1\nprint(\"x\")\n",
       Answer::Step,
       {},
       {2, 3, 4, 4, 5}},
      {"a conditional loop pauses on its body each round",
       "c = 0\nfor c = 2:\n    c = c + 1\n",
       Answer::Step,
       {},
       {2, 3, 4, 4}},
      {"only the branch taken is entered",
       "a = 1\nif a = 1:\n    b = 2\nelse:\n    b = 3\nif a = 2:\n    b = 4\nelse:\n    b = 5\n",
       Answer::Step,
       {},
       {2, 3, 4, 7, 10}},
      {"a call pauses on each body line, written below the head",
       "/def/(add)/v/n\n    total = n\n    print(\"in\")\ndef add /n=1\nprint(\"out\")\n",
       Answer::Step,
       {},
       {2, 5, 3, 4, 6}},
      {"a body written after the head stays on the head's line",
       "/def/(hi)#print(\"a\")#print(\"b\")\n    print(\"c\")\ndef hi\n",
       Answer::Step,
       {},
       {2, 4, 2, 2, 3}},
      {"a # line pauses before the line, then before each of its statements",
       "a = 1 # b = 2\nprint(\"x\")\n",
       Answer::Step,
       {},
       {2, 2, 2, 3}},
      {"continue stops at each round on a breakpoint line, and nowhere else",
       "a = 0\nfor(3):\n    a = a + 1\n    b = a\nprint(\"x\")\n",
       Answer::Continue,
       {4, 6},
       {2, 4, 4, 4, 6}},
      {"a breakpoint inside a function body", "/def/(f)\n    a = 1\ndef f\ndef f\n", Answer::Continue, {3}, {2, 3, 3}},
      {"without breakpoints continue runs to the end", "a = 0\nfor(3):\n    a = a + 1\n", Answer::Continue, {}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(paused_lines(c.body, c.answer, c.breakpoints), c.lines);
  }
}

// Handlers run through the session too: a debugger installed after the run
// pauses on a click handler's own lines.
TEST(Debugger, StepsThroughAClickHandler) {
  std::vector<int> lines;
  Debugger* self = nullptr;
  Debugger debugger([&](const DebugPause& p) {
    lines.push_back(p.line);
    self->step();
  });
  self = &debugger;
  Session session;
  ASSERT_TRUE(session.run(with_entry("n = 0\n/bot/b/txt/\"点\"\n    n = n + 1\n    for(2):\n        n = n + 1\n"))
                  .errors.empty());
  session.set_observer(&debugger);
  HandlerOutcome out = session.click("b");
  EXPECT_FALSE(out.error);
  EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 6}));
}

TEST(Debugger, APauseShowsThePrintableVariablesByNameWithTheirKinds) {
  std::vector<DebugPause> pauses;
  Debugger* self = nullptr;
  Debugger debugger([&](const DebugPause& p) {
    pauses.push_back(p);
    self->step();
  });
  self = &debugger;
  Session session;
  session.set_observer(&debugger);
  const char* body =
      "s = \"你好\"\nn = 3\nd = 2.5\nl = [1, \"x\", 2.0]\n_hidden = 1\n/def/(keep)/v/p\n    flag = p\n"
      "def keep /p=1=1\nn = n + 1\n";
  RunResult r = session.run(with_entry(body));
  ASSERT_TRUE(r.errors.empty()) << r.errors.front().message;
  ASSERT_FALSE(pauses.empty());

  // Before line 10 runs: every variable, none of the runtime's entries (the
  // version included), a list as print(str l) shows it.
  const DebugPause& last = pauses.back();
  EXPECT_EQ(last.line, 10);
  const VariableSnapshot expected = {
      {"d", "2.5", "小数"}, {"flag", "True", "真假"}, {"l", "1,x,2.0", "列表"},
      {"n", "3", "整数"},   {"s", "你好", "文字"},
  };
  EXPECT_EQ(last.variables, expected);
  // The first pause comes before anything ran.
  EXPECT_EQ(pauses.front().variables, VariableSnapshot{});
  // The end of the run shows the last statement's effect, and only it changed.
  const VariableSnapshot end = snapshot_variables(*session.env());
  EXPECT_EQ(end[3], (VariableRow{"n", "4", "整数"}));
  EXPECT_EQ(changed_rows(last.variables, end), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(changed_rows({}, end), std::vector<bool>(end.size(), true));
}

// A program's own `ver` and `botlight` assignments: the version is the
// program's once it changed it; the highlight switch is never a variable.
TEST(DebugVariables, VersionShowsOnceTheProgramSetsIt) {
  Session session;
  RunResult r = session.run(with_entry("ver = 2\nbotlight = 1\nempty = []\n"));
  ASSERT_TRUE(r.errors.empty()) << r.errors.front().message;
  EXPECT_EQ(snapshot_variables(*session.env()), (VariableSnapshot{{"empty", "", "列表"}, {"ver", "2", "整数"}}));
}

// The worker is held on its own thread while the test plays the host.
class HeldRun {
 public:
  explicit HeldRun(std::string_view body)
      : debugger_([this](const DebugPause& p) {
          std::lock_guard lock(mutex_);
          lines_.push_back(p.line);
          pauses_.notify_all();
        }) {
    session_.set_observer(&debugger_);
    worker_ = std::thread([this, program = with_entry(body)] { result_ = session_.run(program); });
  }
  ~HeldRun() {
    if (worker_.joinable()) worker_.join();
  }

  // Waits until the worker has paused `count` times in all.
  void await_pauses(size_t count) {
    std::unique_lock lock(mutex_);
    pauses_.wait(lock, [&] { return lines_.size() >= count; });
  }
  RunResult finish() {
    worker_.join();
    return result_;
  }
  std::vector<int> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  Debugger& debugger() { return debugger_; }
  Session& session() { return session_; }

 private:
  std::mutex mutex_;
  std::condition_variable pauses_;
  std::vector<int> lines_;
  Debugger debugger_;
  Session session_;
  RunResult result_;
  std::thread worker_;
};

TEST(Debugger, ACancelEndsAPausedRunAtOnce) {
  HeldRun run("print(\"a\")\nprint(\"b\")\n");
  run.await_pauses(1);
  run.debugger().step();
  run.await_pauses(2);
  EXPECT_TRUE(run.debugger().paused());
  run.session().cancel();
  RunResult r = run.finish();
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.errors.empty());
  ASSERT_EQ(r.output->size(), 1u);
  EXPECT_EQ(r.output->front().text, "a");
  EXPECT_EQ(run.lines(), (std::vector<int>{2, 3}));
  EXPECT_FALSE(run.debugger().paused());
}

// The host answers from its own thread, and breakpoints change while the
// worker runs: set during a pause, they count from the next statement on.
TEST(Debugger, TheHostStepsAndMovesBreakpointsFromItsThread) {
  HeldRun run("a = 0\nfor(3):\n    a = a + 1\n    b = a\nprint(str a)\n");
  run.await_pauses(1);
  run.debugger().step();
  run.await_pauses(2);  // the loop
  run.debugger().breakpoints().set_lines({5});
  run.debugger().run_to_breakpoint();
  run.await_pauses(3);  // first round, line 5
  run.debugger().breakpoints().set_lines({6});
  run.debugger().run_to_breakpoint();
  run.await_pauses(4);
  run.debugger().run_to_breakpoint();
  RunResult r = run.finish();
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(run.lines(), (std::vector<int>{2, 3, 5, 6}));
  EXPECT_EQ(r.output->back().text, "3");
}

}  // namespace
}  // namespace kiv
