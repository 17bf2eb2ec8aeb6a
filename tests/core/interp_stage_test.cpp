// Buttons, hide and show, moves, popups and music.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/interp/exec.h"
#include "core/libs/registry.h"
#include "core/model/errors.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;
using testing::run_program;

// Checks the statements that act on the stage: buttons, hiding, moves, music and popups. Program
// tests go through run_program, and positions and moves_of flatten the resulting lists into one
// text that a table row can compare whole. Tests with hand-built nodes call run_nodes directly,
// which reaches states a parsed program would not produce and lets them choose which lists are
// passed. The move library test swaps a handler that later runs share, so it has to put the
// built-in one back.
std::string positions(const RunResult& r) {
  std::string out;
  for (const ButtonPtr& b : *r.buttons)
    out += b->name + "(" + display_form(b->x) + "," + display_form(b->y) + (b->hidden ? ",hidden" : "") + ") ";
  return out;
}

// Writes each record as "name->x,y", adding " smooth" and the duration only where they are set, as
// in "ball->10,20 smooth 2.0; ". The separator also follows the last record, so expected texts
// must end with it.
std::string moves_of(const RunResult& r) {
  std::string out;
  for (const MoveRecord& m : *r.moves)
    out += m.name + "->" + std::to_string(m.x) + "," + std::to_string(m.y) + (m.smooth ? " smooth" : "") +
           (m.duration ? " " + display_decimal(*m.duration) : "") + "; ";
  return out;
}

TEST(Stage, MovesHideAndShow) {
  // In the first row the undefined zz counts as 0 and y=999 is held to 180; in the second the text
  // "-3.7" is cut towards zero to -3 and -999 is held to -180. With three buttons called dup,
  // hiding affects the first one only. A smooth move leaves the button's own position at 0,0, and
  // a refused colour leaves no button behind.
  const struct {
    const char* program;
    std::string buttons, moves, error;
  } cases[] = {
      {"/bot/ball/txt/\"b\"/x=5/y=6\n/m/ball/x=zz/y=999\n", "ball(0,180) ", "", ""},
      {"/bot/ball/txt/\"b\"\nsx = \"-3.7\"\n/m/ball/x=sx/y=-999\n", "ball(-3,-180) ", "", ""},
      {"/bot/ball/txt/\"b\"\n/m/ghost/x=1/y=1\n", "ball(0,0) ", "",
       err(ERR_ENTITY, "找不到名为 'ghost' 的按钮，无法移动")},
      // A smooth move leaves the record; a wait on the next line is its duration and does not pause.
      {"import sm\n/bot/ball/txt/\"b\"\nsm:/m/ball/x=10/y=20\nwait(2)\n", "ball(0,0) ", "ball->10,20 smooth 2.0; ", ""},
      {"import sm\n/bot/ball/txt/\"b\"\nsm:/m/ball/x=10/y=20\nwait(5000)\n", "ball(0,0) ",
       "ball->10,20 smooth 5000.0; ", ""},
      // Joined on one line they are not paired.
      {"import sm\n/bot/ball/txt/\"b\"\nsm:/m/ball/x=10/y=20 # wait(0)\n", "ball(0,0) ", "ball->10,20 smooth; ", ""},
      {"import sm\n/bot/ball/txt/\"b\"\nsm:/m/ball/x=10/y=20\nprint(\"x\")\nwait(0)\n", "ball(0,0) ",
       "ball->10,20 smooth; ", ""},
      {"/bot/ball/txt/\"b\"\nfor(3):\n    /bot/dup/txt/\"d\"\n/h/dup/h/\n",
       "ball(0,0) dup(0,0,hidden) dup(0,0) dup(0,0) ", "", ""},
      {"/bot/ball/txt/\"b\"\n/h/ball/h/\n/L/ball/L/\n", "ball(0,0) ", "", ""},
      {"/bot/ball/txt/\"b\"/c=38\n", "", "", err(ERR_TYPE, "按钮色号 38 超出范围（可用 30-37）")},
  };
  for (const auto& c : cases) {
    RunResult r = run_program(c.program);
    // error_of puts a count in front when there are several diagnostics, so a row also fails if a
    // second one appears.
    EXPECT_EQ(error_of(r), c.error) << c.program;
    EXPECT_EQ(positions(r), c.buttons) << c.program;
    EXPECT_EQ(moves_of(r), c.moves) << c.program;
  }
}

// The parser refuses unknown names in a program; a handler may still meet one.
TEST(Stage, HideOrShowOfUnknownName) {
  auto hide = make_node(Kind::HIDE, 1);
  hide->set_target("ghost");
  auto show = make_node(Kind::SHOW, 1);
  show->set_target("ghost");
  auto env = std::make_shared<Env>();
  // With no button list and no registry, the name cannot be found and the statement returns a
  // message. Hide and show differ in their code as well: ERR_ENTITY here, ERR_GHOST for show.
  EXPECT_EQ(run_nodes(hide, env, nullptr, nullptr), err(ERR_ENTITY, "找不到名为 'ghost' 的东西，无法隐藏"));
  EXPECT_EQ(run_nodes(show, env, nullptr, nullptr), err(ERR_GHOST, "找不到名为 'ghost' 的东西，无法显示"));
}

TEST(Stage, DeclarationFieldsBecomeRecord) {
  auto n = make_node(Kind::ITEM, 3);
  n->set_name("box");
  n->set_text("t");
  // Empty text for the kind falls back to "lit", and the empty image below ends up as no image at
  // all.
  n->set_text_kind("");
  n->set_bx(7);
  n->set_by(-8);
  n->set_image("");
  n->set_clickable(false);
  n->set_touch(new_node_list());
  auto buttons = std::make_shared<ButtonList>();
  auto registry = std::make_shared<ButtonList>();
  // With separate lists the declaration is added to both, and both hold the same record, so a
  // change made through one is seen through the other.
  ASSERT_FALSE(run_nodes(n, std::make_shared<Env>(), nullptr, buttons, registry));
  ASSERT_EQ(buttons->size(), 1u);
  ASSERT_EQ(registry->size(), 1u);
  const ButtonRecord& b = *buttons->front();
  EXPECT_EQ(registry->front(), buttons->front());
  EXPECT_EQ(b.text_kind, "lit");
  // The node sets no colour, so this is the default.
  EXPECT_EQ(b.color, 32);
  EXPECT_FALSE(b.image);
  EXPECT_FALSE(b.clickable);
  EXPECT_EQ(display_form(b.x) + "," + display_form(b.y), "7,-8");
  // Compares pointers, not contents: the record shares the body and touch lists with the node.
  EXPECT_EQ(b.body, *n->body_if());  // the declaration's own list
  EXPECT_EQ(b.touch, n->touch());
}

TEST(Stage, MoveLibraryTakesOverMoves) {
  std::vector<std::string> seen;
  // While this handler is registered it replaces the built-in move, including its lookup of the
  // button, so moving the undeclared ghost succeeds.
  register_lib("move", nullptr,
               [&](const NodePtr& node, const EnvPtr&, const ButtonListPtr& reg, const MoveListPtr& moves,
                   const OutputListPtr& output) -> Message {
                 // The suffix would show in seen if an output list were passed; the expected plain
                 // names pin that these runs pass none.
                 seen.push_back(node->name().value_or("") + (output ? " with output" : ""));
                 // An exception thrown by a library handler does not escape the run; it comes back
                 // as a runtime error diagnostic carrying its text.
                 if (node->name() == "boom") throw std::runtime_error("broken");
                 return std::nullopt;
               });
  RunResult ok = run_program("/m/ghost/x=1/y=1\n");
  RunResult boom = run_program("/m/boom/x=1/y=1\n");
  // The lambda refers to the local seen, so it must not stay registered past this test. The last
  // check proves that the built-in lookup is active again.
  register_lib("move", nullptr, nullptr);  // back to the built-in move
  EXPECT_EQ(error_of(ok), "");
  EXPECT_EQ(error_of(boom), err(ERR_SIGNAL, "运行时错误: broken"));
  EXPECT_EQ(seen, (std::vector<std::string>{"ghost", "boom"}));
  EXPECT_EQ(error_of(run_program("/m/ghost/x=1/y=1\n")), err(ERR_ENTITY, "找不到名为 'ghost' 的按钮，无法移动"));
}

TEST(Music, CallbackOrConsoleLines) {
  const char* program = "/m/\"歌.mp3\"/m/\n/m/v=50/m/\n/m/s=1.5/m/\n/m/die/m/\n";
  RunResult console = run_program(program);
  EXPECT_EQ(error_of(console), "");
  // Of the four music statements, two leave a console line; the others succeed silently.
  EXPECT_EQ(printed(console), "[音乐] 播放 歌.mp3（CLI 无音频）\n[音乐] 暂停\n");
  EXPECT_FALSE(console.output->front().color);

  std::string calls;
  RunExtras extras;
  extras.callbacks.music = [&](const std::string& action, const MusicData& data) {
    calls += action + ":" + data.file.value_or("") + (data.value ? display_form(*data.value) : "") + " ";
    // Throwing after each recorded call shows that a failing callback neither ends the run nor
    // becomes a diagnostic: all four actions still arrive. With a callback set, no console lines
    // are written either.
    throw std::runtime_error("no device");
  };
  RunResult hosted = run_program(program, &extras);
  EXPECT_EQ(error_of(hosted), "");
  EXPECT_EQ(printed(hosted), "");
  EXPECT_EQ(calls, "play:歌.mp3 volume:50 speed:1.5 die: ");
}

TEST(Popups, OpenSharesInnerListsAndDieIsBare) {
  auto spec = std::make_shared<PopupSpec>();
  spec->title = "t";
  spec->lines->push_back({"hello", "txt"});
  auto open = make_node(Kind::POPUP, 1);
  open->set_spec(spec);
  // Without a spec the record still says "open" and gets an empty one, so a reader of "open"
  // records can rely on spec being there.
  auto bare = make_node(Kind::POPUP, 2);
  auto die = make_node(Kind::DIE_POP, 3);
  auto popups = std::make_shared<PopupList>();
  ASSERT_FALSE(
      run_nodes(NodeList{open, bare, die}, std::make_shared<Env>(), nullptr, nullptr, nullptr, nullptr, popups));
  ASSERT_EQ(popups->size(), 3u);
  const PopupRecord& first = (*popups)[0];
  EXPECT_EQ(first.action, "open");
  // The spec object is copied but its lines pointer is shared: a later change of title in the node
  // would not reach the record, while a line added to the list would.
  EXPECT_NE(first.spec, spec);
  EXPECT_EQ(first.spec->title, "t");
  EXPECT_EQ(first.spec->lines, spec->lines);
  EXPECT_EQ((*popups)[1].action, "open");
  ASSERT_TRUE((*popups)[1].spec);
  EXPECT_TRUE((*popups)[1].spec->lines->empty());
  EXPECT_EQ((*popups)[2].action, "die");
  EXPECT_FALSE((*popups)[2].spec);
}

}  // namespace
}  // namespace kiv
