// The one-call run and the handler primitive.
#include <gtest/gtest.h>

#include <thread>

#include "core/interp/exec.h"
#include "core/model/errors.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;
using testing::run_program;
using testing::var_of;

// Runs small programs through run_kiv and reads the result, then runs handler nodes against the
// state such a run leaves. The run tests pin what the environment is seeded with, what a parse
// failure prevents and what a runtime error leaves in place. The handler tests pass run.env and
// run.buttons on to run_handler, so a handler sees the variables, functions and buttons of the
// finished run. Before several threads share that environment, its state_lock has to be set.
TEST(RunKiv, EmptyProgramSeedsTheEnvironment) {
  RunExtras extras;
  extras.values = {{"extra", Value(7)}};
  RunResult r = run_program("", &extras);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(r.output->empty());
  EXPECT_TRUE(r.buttons->empty());
  EXPECT_TRUE(r.moves->empty());
  EXPECT_TRUE(r.popups->empty());
  EXPECT_EQ(var_of(r, "ver"), "'0.9'");
  EXPECT_EQ(var_of(r, "extra"), "7");
  // Both pointers name one list, so code holding just the environment sees the buttons of the run.
  EXPECT_EQ(r.env->button_list, r.buttons);
}

TEST(RunKiv, ExtraEntryReplacesVersion) {
  RunExtras extras;
  extras.values = {{"ver", Value("custom")}};
  // Values from the extras win over the built-in seed: without this entry ver would read '0.9'.
  EXPECT_EQ(var_of(run_program("", &extras), "ver"), "'custom'");
}

TEST(RunKiv, ParserDiagnosticsRunNothing) {
  // Calls run_kiv directly because run_program would put the "/being/" line in front and make the
  // program valid. Even ver stays undefined, so the seeding is skipped along with the statements.
  RunResult r = run_kiv("hello\nprint(\"x\")\n");
  ASSERT_FALSE(r.errors.empty());
  EXPECT_EQ(r.errors[0].line, 1);
  EXPECT_TRUE(r.output->empty());
  EXPECT_EQ(var_of(r, "ver"), "(undefined)");
}

TEST(RunKiv, RuntimeErrorKeepsEarlierOutput) {
  std::vector<std::string> live;
  RunExtras extras;
  extras.callbacks.print = [&](const std::string& text, std::optional<int>) { live.push_back(text); };
  RunResult r = run_program("print(\"a\")\nprint(ver)\nprint(str zz)\nprint(\"never\")\n", &extras);
  EXPECT_EQ(printed(r), "a\n0.9\n");
  EXPECT_EQ(live, (std::vector<std::string>{"a", "0.9"}));
  // The run ends at the first runtime error, so "never" reaches neither list. Line -1 means the
  // diagnostic has no line to show.
  EXPECT_EQ(r.errors,
            (std::vector<Diagnostic>{
                {-1, err(ERR_ENTITY, "变量 'zz' 未定义"), std::nullopt, {FaultKind::UndefinedVariable, "zz"}}}));
}

// A click handler: the kept environment, a new output list, a fresh button
// list and the run's list as registry.
TEST(RunHandler, ClickHandlerSeesTheRunsState) {
  RunResult run = run_program(
      "import sm\nscore = 3\n/def/(bump)/v/by\n    score = by\n/bot/ball/txt/\"b\"\n"
      "    def bump /by=10\n    print(str score)\n    /bot/extra/txt/\"e\"\n    sm:/m/ball/x=5/y=5\n    "
      "/m/extra/x=1/y=2\n");
  ASSERT_EQ(error_of(run), "");
  ASSERT_EQ(run.buttons->size(), 1u);
  const NodeList& click = *run.buttons->front()->body;
  auto out = std::make_shared<OutputList>();
  auto fresh = std::make_shared<ButtonList>();
  auto moves = std::make_shared<MoveList>();
  // Buttons the handler declares go to fresh, while names are looked up in run.buttons. The call
  // bump /by=10 sets score from 3 to 10, which is the text printed next.
  EXPECT_EQ(run_handler(click, run.env, out, fresh, run.buttons, moves), std::nullopt);
  EXPECT_EQ(out->size(), 1u);
  EXPECT_EQ(out->front().text, "10");
  ASSERT_EQ(fresh->size(), 1u);
  // The declaration of extra joined the registry as well (ball + extra = 2), which is why the
  // later /m/extra/ finds it and sets its x to 1.
  EXPECT_EQ(run.buttons->size(), 2u);
  EXPECT_EQ(display_form(fresh->front()->x), "1");
  // Just the smooth move of ball is recorded; the plain move of extra changes its button directly.
  EXPECT_EQ(moves->size(), 1u);
  // Without a move list the smooth move still runs; its record is dropped.
  EXPECT_EQ(run_handler(click, run.env, out, fresh, run.buttons), std::nullopt);
}

// After a run, handlers share the environment and button list with other
// threads; every change goes through the environment's lock.
TEST(RunHandler, TouchHandlersRunConcurrently) {
  RunResult run = run_program("/bot/ball/txt/\"b\"\nn = 0\n");
  ASSERT_EQ(error_of(run), "");
  // Set before the first thread starts, so that all four workers lock the same mutex.
  run.env->state_lock = std::make_shared<std::mutex>();
  auto make = [](Kind k) { return make_node(k, 1); };
  auto hide = make(Kind::HIDE);
  hide->set_target("ball");
  auto show = make(Kind::SHOW);
  show->set_target("ball");
  auto move = make(Kind::MOVE);
  move->set_name("ball");
  move->set_x(Coord{int64_t{3}});
  // A text coordinate names a variable that is read when the move runs. Its value depends on how
  // the threads interleave, so the end of the test checks x alone.
  move->set_y(Coord{std::string("n")});
  auto count = make(Kind::ASSIGN);
  count->set_name("n");
  count->set_value(Value("n + 1"));
  auto declare = make(Kind::BUTTON);
  declare->set_name("spawn");
  auto loop = make(Kind::FOR_N);
  loop->set_count(200);
  *loop->body_mut() = {hide, show, move, count, declare};
  std::vector<std::thread> workers;
  std::vector<Message> results(4);
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&, t] {
      // One list serves as button list and registry, and a declaration must then be added once,
      // not twice: 1 + 4 * 200 = 801. Each worker writes its own slot of results, which is sized
      // beforehand and never grows.
      results[t] = run_handler({loop}, run.env, std::make_shared<OutputList>(), run.buttons, run.buttons);
    });
  for (auto& w : workers) w.join();
  for (const Message& m : results) EXPECT_EQ(m, std::nullopt);
  EXPECT_EQ(run.buttons->size(), 1u + 4 * 200);
  EXPECT_EQ(display_form(run.buttons->front()->x), "3");
}

}  // namespace
}  // namespace kiv
