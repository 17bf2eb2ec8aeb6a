// Names of a program: Chinese characters, letters, digits and "_" in every
// role a name plays, and x and y as plain names beside the coordinate reads.
#include <gtest/gtest.h>

#include "core/interp/session.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;

// The objects as "name x y", hidden ones marked, then the recorded moves.
std::string stage_of(const RunResult& r) {
  // Gives lines such as "小猫 15 0; ->小猫 15 0", where the arrow sets a recorded move apart from an
  // object's position.
  std::string out;
  for (const ButtonPtr& b : *r.buttons) {
    // Coordinates go through display_form, so a decimal would show its point and not pass for a
    // whole number.
    out += (out.empty() ? "" : "; ") + b->name + " " + display_form(b->x) + " " + display_form(b->y);
    if (b->hidden) out += " hidden";
    // Only captions of kind "var" are shown, so the quoted captions in the cases, such as "猫",
    // don't appear in the expected stage.
    if (b->text_kind == "var") out += " caption=" + b->text;
  }
  for (const MoveRecord& m : *r.moves) out += "; ->" + m.name + " " + display_form(m.x) + " " + display_form(m.y);
  return out;
}

// The cases fill these fields by position, so a change in their order has to be made in every
// table below. A null click or touch skips that step.
struct NameCase {
  const char* role;
  const char* body;     // after the entry line
  const char* click;    // an object clicked after the run, or null
  const char* touch;    // an object touched after the run, or null
  const char* printed;  // by the run, then by the handler
  const char* stage;    // stage_of the run
};

// Each case gets its own session, so no name, object or import carries over from one case to the
// next.
void run_cases(const std::vector<NameCase>& cases) {
  for (const NameCase& c : cases) {
    // Adds the role and the program to any failure reported in this round, as all cases share the
    // same checks.
    SCOPED_TRACE(std::string(c.role) + "\n" + c.body);
    RunExtras extras;
    // Input and key reads get fixed answers, so programs that ask for them have a certain result:
    // "42" and "w" in the expected output come from here.
    extras.callbacks.input = [](const std::string&) { return std::string("42"); };
    extras.callbacks.key_read = [] { return std::string("w"); };
    Session s(extras);
    // Puts the entry line in front, so a case lists only the statements after it.
    const RunResult r = s.run("/being/\n" + std::string(c.body));
    EXPECT_EQ(error_of(r), "");
    // After a failed run the handlers and output say nothing useful. The error is already
    // reported, and the remaining cases still run.
    if (!r.errors.empty()) continue;
    std::string out = printed(r);
    // Appends a handler's text to what the run printed, one line per entry, so a single string
    // covers both in order. It also checks that a handler was found and ended without an error.
    auto handled = [&](const HandlerOutcome& h) {
      EXPECT_FALSE(h.no_handler);
      EXPECT_EQ(h.error, std::nullopt);
      for (const OutputEntry& e : *h.output) out += e.text + "\n";
    };
    if (c.click) handled(s.click(c.click));
    // A click goes by name, while a touch needs the object itself, looked up in the session's
    // list.
    if (c.touch) handled(s.touch(find_button(*s.buttons(), c.touch)));
    EXPECT_EQ(out, c.printed);
    EXPECT_EQ(stage_of(r), c.stage);
  }
}

TEST(Names, ChineseNamesInEveryRole) {
  // The random number has the same name as both bounds, so 2 is the only possible result. The
  // condition loop runs until its condition holds: from 0 the body runs twice and 2 is printed. In
  // the smooth moves the object still shows 0 0 while the targets appear as records, whereas the
  // relative move changes the position, 10 + 5 = 15, and leaves a record too.
  run_cases({
      {"assignment and value", "分数 = 3\n总分 = 分数 + 2\nprint(str 总分)\n", nullptr, nullptr, "5\n", ""},
      {"letters, digits and _ mixed in", "a中1 = 1\n_球 = a中1 + 1\nprint(str _球)\n", nullptr, nullptr, "2\n", ""},
      {"text printed by name", "名字 = \"小明\"\nprint(名字)\n", nullptr, nullptr, "小明\n", ""},
      {"concatenation", "名字 = \"小明\"\n问候 = \"你好\" and 名字\nprint(问候 and \"!\")\n", nullptr, nullptr,
       "你好小明!\n", ""},
      {"list element", "名单 = [1, 2, 3]\nprint(int 1 名单)\n", nullptr, nullptr, "2\n", ""},
      {"input", "答案 = input(\"?\")\nprint(答案)\n", nullptr, nullptr, "42\n", ""},
      {"key read", "import kiv-key\nopen key\n按键 = <key>\nprint(按键)\n", nullptr, nullptr, "w\n", ""},
      {"random number and its bounds", "import bm\n下限 = 2\n数 = bm/下限/下限\nprint(str 数)\n", nullptr, nullptr,
       "2\n", ""},
      {"counted loop", "次数 = 2\nfor(次数):\n    print(\"转\")\n", nullptr, nullptr, "转\n转\n", ""},
      {"branch", "import kiv-if\n分数 = 3\nif 分数 > 2:\n    print(\"大\")\n", nullptr, nullptr, "大\n", ""},
      {"condition loop", "圈 = 0\nfor 圈 = 2:\n    圈 = 圈 + 1\nprint(str 圈)\n", nullptr, nullptr, "2\n", ""},
      {"button and item", "分数 = 3\n/bot/小猫/txt/\"猫\"/x=10/y=20\n/p/石头/txt/str 分数\n", nullptr, nullptr, "",
       "小猫 10 20; 石头 0 0 caption=分数"},
      {"older button form", "按钮 开始 \"开始\" x=1 y=2\n", nullptr, nullptr, "", "开始 1 2"},
      {"move to named coordinates", "/bot/小猫/txt/\"猫\"\n横 = 30\n竖 = -40\n/m/小猫/x=横/y=竖\n", nullptr, nullptr,
       "", "小猫 30 -40"},
      {"smooth moves", "import sm\nimport slowmove\n/bot/小猫/txt/\"猫\"\n/sm/小猫/x=50/y=0\nsm:/m/小猫/x=5/y=6\n",
       nullptr, nullptr, "", "小猫 0 0; ->小猫 50 0; ->小猫 5 6"},
      {"hide", "/bot/小猫/txt/\"猫\"\n/h/小猫/h/\n", nullptr, nullptr, "", "小猫 0 0 hidden"},
      {"show", "/bot/小猫/txt/\"猫\"\n/h/小猫/h/\n/L/小猫/L/\n", nullptr, nullptr, "", "小猫 0 0"},
      {"relative move", "import xym\n/bot/小猫/txt/\"猫\"/x=10/y=0\n/xym/小猫/x+5\n", nullptr, nullptr, "",
       "小猫 15 0; ->小猫 15 0"},
      {"coordinate reads",
       "import xym\nimport kiv-if\n/bot/小猫/txt/\"猫\"/x=10/y=20\n高 = 5\n"
       "if 高 < y(小猫):\n    print(\"高\")\nif x(小猫) = 10:\n    print(\"对\")\n",
       nullptr, nullptr, "高\n对\n", "小猫 10 20"},
      {"click handler", "/bot/开始/txt/\"开始\"\n    print(\"点\")\n", "开始", nullptr, "点\n", "开始 0 0"},
      {"touch handler", "/bot/小猫/txt/\"猫\"\n/e/小猫/e/#print(\"碰\")\n", nullptr, "小猫", "碰\n", "小猫 0 0"},
      {"function, parameter and argument", "/def/(跳)/v/高度#print(str 高度)\ndef 跳 /高度=7\n", nullptr, nullptr,
       "7\n", ""},
      {"indented body", "/def/(说):\n    print(\"嗨\")\ndef 说\n", nullptr, nullptr, "嗨\n", ""},
  });
}

// x and y are names like any other; only x(NAME) and y(NAME) read a
// coordinate, also beside variables of those names.
TEST(Names, XAndYArePlainNames) {
  // In "/m/b/x=x/y=y" the left x is the coordinate's key and the right one the variable, so b
  // lands on 5 6. "x < x(b)" compares the variable, 1, with the object's coordinate, 10. The
  // output 421 is the input 42 joined to the random number 1, whose bounds are both 1.
  run_cases({
      {"assignment", "x = 4\ny = x + 1\nprint(str y)\n", nullptr, nullptr, "5\n", ""},
      {"capitals", "X = 1\nY = X + 1\nprint(str Y)\n", nullptr, nullptr, "2\n", ""},
      {"counted loop", "x = 2\nfor(x):\n    print(\"a\")\n", nullptr, nullptr, "a\na\n", ""},
      {"input and random number", "import bm\nx = input(\"?\")\ny = bm/1/1\nprint(x and y)\n", nullptr, nullptr,
       "421\n", ""},
      {"parameters", "/def/(f)/v/x/v/y#print(str y)\ndef f /x=1/y=2\n", nullptr, nullptr, "2\n", ""},
      {"move targets", "/bot/b/txt/\"b\"\nx = 5\ny = 6\n/m/b/x=x/y=y\n", nullptr, nullptr, "", "b 5 6"},
      {"beside coordinate reads",
       "import xym\nimport kiv-if\n/bot/b/txt/\"b\"/x=10/y=0\nx = 1\n"
       "if x < x(b):\n    print(\"yes\")\n",
       nullptr, nullptr, "yes\n", "b 10 0"},
      {"in a handler", "/bot/b/txt/\"b\"\n    y = 3\n    print(str y)\n", "b", nullptr, "3\n", "b 0 0"},
  });
}

}  // namespace
}  // namespace kiv
