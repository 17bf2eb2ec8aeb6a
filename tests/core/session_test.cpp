// Run sessions: stopping a run and its handlers, the statement observer, and
// the click and touch protocol every host shares.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/interp/session.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;

std::string with_entry(std::string_view body) { return "/being/\n" + std::string(body); }

// The stop request must survive until run() begins, so run() may not clear it on entry. A stop
// shows in stopped and leaves errors empty.
TEST(Session, CancelBeforeTheRunStopsItFirstThing) {
  Session s;
  s.cancel();
  RunResult r = s.run(with_entry("print(\"a\")\n"));
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(r.output->empty());
}

// Each program blocks until stopped from another thread: a wait wakes, a
// busy loop ends at its next statement, nested function calls unwind.
TEST(Session, CancelFromAnotherThreadEndsTheRun) {
  // "a" comes first as the sign that the program is under way and "never" comes last, so an output
  // of exactly "a\n" places the stop between them.
  const char* programs[] = {
      "print(\"a\")\nwait(3600)\nprint(\"never\")\n",
      "print(\"a\")\nfor(10000):\n    for(10000):\n        n = 1\nprint(\"never\")\n",
      "print(\"a\")\n/def/(spin)\n    for(10000):\n        for(10000):\n            m = 2\ndef "
      "spin\nprint(\"never\")\n",
  };
  for (const char* program : programs) {
    SCOPED_TRACE(program);
    RunExtras extras;
    // Atomic because the stopper thread polls it while the run sets it.
    auto printed_a = std::make_shared<std::atomic<bool>>(false);
    extras.callbacks.print = [printed_a](const std::string&, std::optional<int>) { *printed_a = true; };
    Session s(extras);
    std::atomic<bool> finished{false};  // a program that fails never prints
    std::thread stopper([&] {
      while (!*printed_a && !finished) std::this_thread::yield();
      s.cancel();
    });
    RunResult r = s.run(with_entry(program));
    // Must come before join(): if the program failed without printing, the stopper would otherwise
    // spin forever.
    finished = true;
    stopper.join();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(printed(r), "a\n");
    EXPECT_TRUE(r.errors.empty());
  }
}

TEST(Session, AnAnswerAfterTheStopIsDropped) {
  RunExtras extras;
  // The callback has to be in extras before the Session exists, so it reaches the session through
  // this pointer, filled in before run().
  Session* session = nullptr;
  bool control_seen = false;
  extras.callbacks.input = [&](const std::string&) {
    control_seen = current_run_control() != nullptr && !current_run_control()->stopped();
    session->cancel();
    return std::string("late");
  };
  Session s(extras);
  session = &s;
  RunResult r = s.run(with_entry("a = input(\"?\")\n"));
  EXPECT_TRUE(control_seen);
  EXPECT_TRUE(r.stopped);
  Value v;
  // The callback did return "late", but the assignment to a must not have happened.
  EXPECT_FALSE(r.env->get("a", v));
}

const char* kClickProgram =
    "import sm\nscore = 3\n/bot/ball/txt/\"b\"\n    score = score + 1\n    print(str score)\n"
    "    sm:/m/ball/x=5/y=5\n/bot/plain/txt/\"p\"\n";

// The run leaves score at 3, so the clicks print 4 and then 5. One output line and one move each
// time show that an outcome holds only its own click.
TEST(Session, ClickRunsTheHandlerAgainstTheKeptState) {
  Session s;
  ASSERT_EQ(error_of(s.run(with_entry(kClickProgram))), "");
  EXPECT_TRUE(s.has_click_handler("ball"));
  EXPECT_FALSE(s.has_click_handler("plain"));
  for (const char* expected : {"4", "5"}) {
    HandlerOutcome c = s.click("ball");
    EXPECT_FALSE(c.no_handler);
    EXPECT_EQ(c.error, std::nullopt);
    ASSERT_EQ(c.output->size(), 1u);
    EXPECT_EQ(c.output->front().text, expected);
    EXPECT_EQ(c.moves->size(), 1u);
  }
  EXPECT_TRUE(s.click("plain").no_handler);
  EXPECT_TRUE(s.click("nobody").no_handler);
}

// cancel() after a finished run still holds for later clicks, until resume() lifts it.
TEST(Session, CancelStopsHandlersUntilResumed) {
  Session s;
  ASSERT_EQ(error_of(s.run(with_entry(kClickProgram))), "");
  s.cancel();
  EXPECT_TRUE(s.click("ball").stopped);
  s.resume();
  HandlerOutcome c = s.click("ball");
  EXPECT_FALSE(c.stopped);
  EXPECT_EQ(c.error, std::nullopt);
}

TEST(Session, TouchRunsTheTargetsHandler) {
  Session s;
  RunResult r =
      s.run(with_entry("import sm\n/bot/a/txt/\"a\"/x=0/y=0\n/bot/b/txt/\"b\"/x=10/y=0\n"
                       "/e/b/e/#n = 7\n"));
  ASSERT_EQ(error_of(r), "");
  ButtonPtr target = find_button(*s.buttons(), "b");
  ASSERT_TRUE(target);
  HandlerOutcome t = s.touch(target);
  EXPECT_FALSE(t.no_handler);
  EXPECT_EQ(t.error, std::nullopt);
  Value n;
  ASSERT_TRUE(s.env()->get("n", n));
  EXPECT_EQ(literal_form(n), "7");
  EXPECT_TRUE(s.touch(find_button(*s.buttons(), "a")).no_handler);
}

// Records the line of every statement before it runs.
struct LineRecorder : StatementObserver {
  std::vector<int> lines;
  void before_statement(int line, const Env&) override { lines.push_back(line); }
};

TEST(Session, ObserverSeesEveryStatementInOrder) {
  struct Case {
    const char* body;
    std::vector<int> lines;
  };
  // A loop header is reported once and its body once per pass; for an if, only the branch taken is
  // reported.
  const Case cases[] = {
      {"a = 1\nprint(\"x\")\n", {2, 3}},
      {"for(2):\n    a = 1\n", {2, 3, 3}},
      {"a = 1\nif a = 1:\n    b = 2\nelse:\n    b = 3\n", {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    LineRecorder rec;
    Session s;
    s.set_observer(&rec);
    ASSERT_EQ(error_of(s.run(with_entry(c.body))), "");
    EXPECT_EQ(rec.lines, c.lines);
  }
}

// An observer that holds the worker until released, as a paused debug run
// does; a stop while it waits ends the run when it lets go.
struct Gate : StatementObserver {
  std::mutex m;
  std::condition_variable cv;
  bool reached = false, open = false;
  // Waiting releases m, which lets the test thread in. open stays true, so later statements would
  // pass straight through.
  void before_statement(int, const Env&) override {
    std::unique_lock lock(m);
    reached = true;
    cv.notify_all();
    cv.wait(lock, [&] { return open; });
  }
};

TEST(Session, ObserverCanHoldTheWorkerAndAStopEndsTheRun) {
  Gate gate;
  Session s;
  s.set_observer(&gate);
  RunResult r;
  std::thread worker([&] { r = s.run(with_entry("print(\"a\")\n")); });
  {
    std::unique_lock lock(gate.m);
    gate.cv.wait(lock, [&] { return gate.reached; });
    // Cancelled before the gate opens and under the lock, so the worker cannot go on without
    // seeing the stop.
    s.cancel();
    gate.open = true;
    gate.cv.notify_all();
  }
  worker.join();
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.output->empty());
}

}  // namespace
}  // namespace kiv
