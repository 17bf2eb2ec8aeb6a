// Stage and media statements: each line of a program becomes the expected
// node, or exactly the expected diagnostic.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/model/errors.h"
#include "core/model/value.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "core/parser/statement_rules.h"
#include "tests/core/statement_ctx.h"
#include "tests/core/written_diagnostics.h"

namespace kiv {
namespace {

ParseResult parse_lines(const std::string& lines) { return parse("/being/\n" + lines); }

// A coordinate is either a whole number or text such as a variable name. The quotes keep the two
// apart: x=5 is a number, x='a' is text.
std::string coord_text(const Coord& c) {
  if (const auto* i = std::get_if<int64_t>(&c)) return std::to_string(*i);
  return "'" + std::get<std::string>(c) + "'";
}

// A node as "KIND@line field=value ...", listing only the fields it carries.
std::string describe(const Node& n) {
  std::string s = n.type() + "@" + std::to_string(n.line);
  // Every field that is set gets written, so a field the parser fills in by mistake changes the
  // text and fails the case.
  auto add = [&s](std::string_view key, const std::string& v) { s.append(" ").append(key).append("=").append(v); };
  if (n.name()) add("name", *n.name());
  if (n.target()) add("target", *n.target());
  if (n.x()) add("x", coord_text(*n.x()));
  if (n.y()) add("y", coord_text(*n.y()));
  if (n.smooth()) add("smooth", *n.smooth() ? "true" : "false");
  if (n.action()) add("action", *n.action());
  if (n.file()) add("file", *n.file());
  // The literal form keeps whole and decimal numbers apart, which is how the music cases can tell
  // 2 from 2.0.
  if (n.value()) add("value", literal_form(*n.value()));
  if (n.axis()) add("axis", *n.axis());
  if (n.delta()) add("delta", std::to_string(*n.delta()));
  if (n.lib()) add("lib", *n.lib());
  // Only the presence of a popup's contents is noted; what is in them is not compared.
  if (n.spec()) add("spec", "yes");
  if (!n.body().empty()) {
    std::string body;
    // Children are described the same way, so nesting shows up as nested brackets, as in "TOUCH@7
    // target=ball body=[PRINT@7]".
    for (const NodePtr& child : n.body()) body += (body.empty() ? "[" : ", ") + describe(*child);
    add("body", body + "]");
  }
  return s;
}

struct NodeCase {
  std::string lines;
  std::string node;  // the last top-level node, described
};

class StageRowsNode : public ::testing::TestWithParam<NodeCase> {};

TEST_P(StageRowsNode, LastLineGivesNode) {
  const NodeCase& tc = GetParam();
  ParseResult r = parse_lines(tc.lines);
  // nodes is empty when parsing failed, so this has to stop the test before the list is used; the
  // first error is printed to say why.
  ASSERT_TRUE(r.nodes) << tc.lines << "\n" << (r.errors.empty() ? "" : r.errors[0].message);
  ASSERT_FALSE(r.nodes->empty());
  EXPECT_EQ(describe(*r.nodes->back()), tc.node) << tc.lines;
}

// A popup spread over several lines carries the line of its opening {pop}, and import words may be
// in any case. Spaces around a coordinate are dropped and the full-width ６ reads as 6. After /m/,
// v and die are ordinary object names when coordinates follow, and music commands only when a
// closing /m/ does. Volume stays a whole number, while speed is always a decimal: s=2 gives 2.0.
INSTANTIATE_TEST_SUITE_P(
    Stage, StageRowsNode,
    ::testing::Values(NodeCase{"import pop\n{pop}<ti>标题<ti>{pop}", "POPUP@3 spec=yes"},
                      NodeCase{"IMPORT Pop\n  {pop}\n  <ti>标题<ti>\n  {pop}", "POPUP@3 spec=yes"},
                      NodeCase{"import pop\n<pop>die<pop>", "DIE_POP@3"},
                      NodeCase{"import xym\n/xym/ball/y-50", "XY_MOVE@3 name=ball axis=y delta=-50 lib=xym"},
                      NodeCase{"import slowmove\nsm:/m/ball/x=10/y=-20", "MOVE@3 name=ball x=10 y=-20 smooth=true"},
                      NodeCase{"import sm\n/sm/ball/x=a/y=b", "MOVE@3 name=ball x='a' y='b' smooth=true"},
                      NodeCase{"import sm\n/sm/ball/x = 5 /  y= ６", "MOVE@3 name=ball x=5 y=6 smooth=true"},
                      NodeCase{"/m/ball/x=999/y=0", "MOVE@2 name=ball x=999 y=0 smooth=false"},
                      NodeCase{"/m/v/x=1/y=-2", "MOVE@2 name=v x=1 y=-2 smooth=false"},
                      NodeCase{"/m/die/x=0/y=0", "MOVE@2 name=die x=0 y=0 smooth=false"},
                      NodeCase{"/m/\"歌.mp3\"/m/", "MUSIC@2 action=play file=歌.mp3"},
                      NodeCase{"/m/v=50/m/", "MUSIC@2 action=volume value=50"},
                      NodeCase{"/m/v = 7/m/", "MUSIC@2 action=volume value=7"},
                      NodeCase{"/m/s=1.5/m/", "MUSIC@2 action=speed value=1.5"},
                      NodeCase{"/m/s=2/m/", "MUSIC@2 action=speed value=2.0"},
                      NodeCase{"/m/die/m/", "MUSIC@2 action=die"},
                      NodeCase{"import botlight\nbotlight_0", "BOTLIGHT@3 value=0"},
                      NodeCase{"import botlight\nbotlight_1", "BOTLIGHT@3 value=1"}));

struct DiagCase {
  std::string lines;
  int line;
  std::string message;
};

class StageRowsDiag : public ::testing::TestWithParam<DiagCase> {};

TEST_P(StageRowsDiag, LineGivesExactlyThisDiagnostic) {
  const DiagCase& tc = GetParam();
  ParseResult r = parse_lines(tc.lines);
  // One faulty line is enough for the whole program to yield no nodes, even if its other lines are
  // good.
  EXPECT_FALSE(r.nodes);
  // Must be an ASSERT, since the next line reads errors[0]; it also rules out follow-on errors
  // from the same fault.
  ASSERT_EQ(r.errors.size(), 1u) << tc.lines;
  EXPECT_EQ(as_written(r.errors[0]), (Diagnostic{tc.line, tc.message})) << tc.lines;
}

const std::string kPopGate = err(ERR_LIB, "弹窗语法需要先 import pop（在上一行加 import pop）");
const std::string kPopEnd = err(ERR_SYNTAX, "弹窗块缺少结尾 {pop}（正确写法: {pop}<ti>标题<ti>...{pop}）");
const std::string kPopEmpty = err(ERR_SYNTAX, "弹窗块不能为空（正确写法: {pop}<ti>标题<ti><txt>内容<txt>{pop}）");
const std::string kTagOutside = err(ERR_SYNTAX, "弹窗标签必须写在 {pop}...{pop} 块内（例: {pop}<ti>标题<ti>{pop}）");
const std::string kTouchForm =
    err(ERR_SYNTAX, "触碰事件写法: /e/按钮名或物品名/e/#print(\"...\")（# 后是触碰时执行的语句）");
const std::string kXymUsage = err(ERR_SYNTAX, "坐标移动写法: /xym/名字/x+100 或 /xym/名字/y-50（x/y 后跟 +/-数字）");

// c is the faulty line as the user wrote it, quoted at the front of the message.
std::string show_hint(const std::string& c) { return c + "（正确写法: /L/名字/L/，L 必须大写）"; }

// An unclosed block is reported at its opening line, 3 in both cases, not where the text ran out.
// Block tags outside a popup are refused even inside a quoted string, as in a = "<txt>hi", and
// even when more text follows the tag name, as in "<bot x>".
INSTANTIATE_TEST_SUITE_P(
    Popups, StageRowsDiag,
    ::testing::Values(DiagCase{"{pop}<ti>标题<ti>{pop}", 2, kPopGate}, DiagCase{"<pop>die<pop>", 2, kPopGate},
                      DiagCase{"import pop\n{pop}<ti>标题<ti>", 3, kPopEnd},
                      // The block's own fault wins over the missing import.
                      DiagCase{"{pop}{pop}", 2, kPopEmpty},
                      // A marker with a comment behind it is no marker, only a bare {pop}.
                      DiagCase{"{pop} ^标记^", 2, kPopEmpty},
                      // An arrow comment inside a joined block cuts off its closing marker.
                      DiagCase{"import pop\n{pop}\n<ti>标题<ti> ← 注释\n<txt>内容<txt>\n{pop}", 3, kPopEnd},
                      DiagCase{"a = \"<txt>hi\"", 2, kTagOutside}, DiagCase{"<bot x>", 2, kTagOutside},
                      DiagCase{"/m/ball <L> 1", 2, kTagOutside}));

// The # must follow the closing /e/ directly, so a single space there is already a fault, and a
// name may not begin with a digit. An import below the line that needs it does not count. The
// import name ignores case, but the axis must be a lowercase x or y.
INSTANTIATE_TEST_SUITE_P(
    TouchAndXym, StageRowsDiag,
    ::testing::Values(DiagCase{"/e/ball/e/ #print(\"x\")", 2, kTouchForm}, DiagCase{"/e/1ball/e/", 2, kTouchForm},
                      DiagCase{"/e/ball/e/#hello", 2, err(ERR_SIGNAL, "触碰事件语句无法识别: hello")},
                      DiagCase{"/xym/ball/x+10\nimport xym", 2,
                               err(ERR_LIB, "坐标移动需要先 import xym（在上一行加 import xym）")},
                      DiagCase{"import xym\n/xym/ball/X+1", 3, kXymUsage},
                      DiagCase{"import XYM\n/xym/ball/z+1", 3, kXymUsage}));

// For hide, a line without its closing part is a bracket error, while a closing part that lacks
// its last slash, or a name starting with a digit, is a target error. For show, lowercase on
// either side is a case error as long as the rest is well formed; with a bad name or no closing
// part it is a syntax error.
INSTANTIATE_TEST_SUITE_P(
    HideShow, StageRowsDiag,
    ::testing::Values(DiagCase{"/h/ball", 2, err(ERR_BRACKET, "/h/ball（正确写法: /h/名字/h/，结尾别忘了 /h/）")},
                      DiagCase{"/h/ball//", 2, err(ERR_BRACKET, "/h/ball//（正确写法: /h/名字/h/，结尾别忘了 /h/）")},
                      DiagCase{"/h/", 2, err(ERR_BRACKET, "/h/（正确写法: /h/名字/h/，结尾别忘了 /h/）")},
                      DiagCase{"/h/ball/h", 2, err(ERR_TARGET, "/h/ball/h（正确写法: /h/名字/h/，名字须字母开头）")},
                      DiagCase{"/h/1ball/h/", 2,
                               err(ERR_TARGET, "/h/1ball/h/（正确写法: /h/名字/h/，名字须字母开头）")},
                      DiagCase{"/l/ball/l/", 2, err(ERR_CASE, show_hint("/l/ball/l/"))},
                      DiagCase{"/L/ball/l/", 2, err(ERR_CASE, show_hint("/L/ball/l/"))},
                      DiagCase{"/L/ball", 2, err(ERR_SYNTAX, show_hint("/L/ball"))},
                      DiagCase{"/l/1ball/l/", 2, err(ERR_SYNTAX, show_hint("/l/1ball/l/"))}));

// The number inside a missing import message is that of the faulty statement, so it moves with the
// line: 2 in the first case, 3 in the second. The sm: form asks for import sm and the /sm/ form
// for import slowmove. Volume takes whole numbers only, so v=1.5 is no music command and gets the
// general /m/ usage. A bare "botlight_" is a syntax error even without the import, so there the
// form is judged first.
INSTANTIATE_TEST_SUITE_P(
    MovesMusicHighlight, StageRowsDiag,
    ::testing::Values(
        DiagCase{"sm:/m/ball/x=1/y=2", 2, err(ERR_LIB, "sm 滑动语法需要先 import sm（在第 2 行之前加一行 import sm）")},
        // The gate holds from its import line on, not for lines above it.
        DiagCase{"/m/a/x=1/y=1\n/sm/ball/x=1/y=2\nimport slowmove", 3,
                 err(ERR_LIB, "/sm/ 滑动语法需要先 import slowmove（在第 3 行之前加一行 import slowmove）")},
        DiagCase{"import sm\n/sm/ball/y=1/x=2", 3, err(ERR_SYNTAX, "/sm/ball/y=1/x=2（正确写法: /sm/名字/x=N/y=M）")},
        DiagCase{"import sm\nsm:/m/ball/x=1", 3, err(ERR_SYNTAX, "sm:/m/ball/x=1（正确写法: sm:/m/名字/x=N/y=M）")},
        DiagCase{"/m/v=1.5/m/", 2, err(ERR_SYNTAX, "/m/v=1.5/m/（正确写法: /m/名字/x=N/y=M 或音乐 /m/\"歌.mp3\"/m/）")},
        // The move form has no closing tag.
        DiagCase{"/m/ball/x=1/y=2/m/", 2,
                 err(ERR_SYNTAX, "/m/ball/x=1/y=2/m/（正确写法: /m/名字/x=N/y=M 或音乐 /m/\"歌.mp3\"/m/）")},
        DiagCase{"botlight_1\nimport botlight", 2,
                 err(ERR_LIB, "botlight 需要先 import botlight（在第 2 行之前加一行 import botlight）")},
        DiagCase{"import botlight\nbotlight_2", 3,
                 err(ERR_SYNTAX, "botlight_2（正确写法: botlight_0 关闭高亮 / botlight_1 开启高亮）")},
        DiagCase{"botlight_", 2, err(ERR_SYNTAX, "botlight_（正确写法: botlight_0 关闭高亮 / botlight_1 开启高亮）")}));

TEST(StageRowsTags, OnlyTheBlockTagNamesAtAWordBoundaryAreRefused) {
  // Near misses: <txtx> merely starts with a tag name, and <l> is lowercase where <L> is refused.
  const char* not_tags[] = {"a = \"<txtx>\"", "a = \"<h1>\"", "a = \"<l>\"", "a = \"<b>\"", "a = \"<br>\""};
  for (const char* line : not_tags) {
    ParseResult r = parse_lines(line);
    // Other errors are allowed here; the test only rules out the message about tags outside a
    // block.
    for (const Diagnostic& d : r.errors) EXPECT_NE(d.message, kTagOutside) << line;
  }
}

// Lines classified alone, where the later whole-program checks (declared
// names, touch binding) would otherwise have their say.
std::string node_of(const FormResult& r) { return r.node ? describe(*r.node) : "-"; }

TEST(StageRowsTouch, TargetAndStatementBecomeTheTouchNode) {
  struct Case {
    const char* content;
    const char* node;
  } cases[] = {
      {"/e/ball/e/", "TOUCH@7 target=ball"},
      {"/e/ball/e/#", "TOUCH@7 target=ball"},
      {"/e/ball/e/#print(\"hit\")", "TOUCH@7 target=ball body=[PRINT@7]"},
      {"/e/ball/e/#print(\"a\")#print(\"b\")", "TOUCH@7 target=ball body=[MULTI@7 body=[PRINT@7, PRINT@7]]"},
      {"/e/ball/e/#/h/ball/h/", "TOUCH@7 target=ball body=[HIDE@7 target=ball]"},
  };
  for (const Case& c : cases) {
    const FormResult r = classify_statement(c.content, testing::on_line(7));
    EXPECT_FALSE(r.error) << c.content << ": " << r.error.value_or("");
    EXPECT_EQ(node_of(r), c.node) << c.content;
  }
}

TEST(StageRowsDiePop, MissingImportIsTheGateMessage) {
  const FormResult without = classify_statement("<pop>die<pop>", testing::on_line(7));
  EXPECT_FALSE(without.node);
  EXPECT_EQ(without.error, kPopGate);

  Imports pop;
  // This flag is what sets this call apart from the one above: the same text now passes the gate
  // and becomes a node.
  pop.pop = true;
  EXPECT_EQ(node_of(classify_statement("<pop>die<pop>", testing::on_line(7, pop))), "DIE_POP@7");
}

TEST(StageRowsForms, HideAndShowNodes) {
  // Names may begin with an underscore as well as a letter, as _b2 in the show case below.
  EXPECT_EQ(describe(*form_hide("/h/ball/h/", testing::on_line(4)).node), "HIDE@4 target=ball");
  EXPECT_EQ(describe(*form_show("/L/_b2/L/", testing::on_line(4)).node), "SHOW@4 target=_b2");
  // The inline parser lets a malformed hide fall through to its own message.
  EXPECT_FALSE(form_hide("/h/ball", testing::inside_line(4)).matched());
  // The show form leaves a hide line alone, well formed as it is, rather than reporting an error
  // on it.
  EXPECT_FALSE(form_show("/h/ball/h/", testing::inside_line(4)).matched());
}

TEST(StageRowsForms, InlineSmoothGatesNameNoLine) {
  // Inside a line the message stops after naming the import; the advice about which line to put it
  // before, seen in the table above, is left out.
  EXPECT_EQ(classify_statement("sm:/m/b/x=1/y=2", testing::inside_line(4)).error,
            err(ERR_LIB, "sm 滑动语法需要先 import sm"));
  EXPECT_EQ(classify_statement("/sm/b/x=1/y=2", testing::inside_line(4)).error,
            err(ERR_LIB, "/sm/ 滑动语法需要先 import slowmove"));
  Imports sm;
  // import sm opens the /sm/ form too, although the message above asks for slowmove. With the gate
  // passed, the statement's own fault, its missing coordinates, is what gets reported.
  sm.sm = true;
  EXPECT_EQ(classify_statement("/sm/b", testing::inside_line(4, sm)).error,
            err(ERR_SYNTAX, "/sm/b（正确写法: /sm/名字/x=N/y=M）"));
}

}  // namespace
}  // namespace kiv
