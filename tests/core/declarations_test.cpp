// Button and item declaration lines and the older "按钮" form.
#include <gtest/gtest.h>

#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "tests/core/statement_ctx.h"
#include "tests/core/written_diagnostics.h"

namespace kiv {
namespace {

// The tails of two messages: this one follows an unknown attribute, the next an unreadable
// caption. The rows join them to a std::string, because two character pointers cannot be added.
const char* const kHint = "（可用 c= / x= / y= / img=）";
const char* const kCaptionHint = "（应为 \"文字\" / str 变量 / 变量）";

// A declaration line and the node it must give. Two of the nine fields have no column: hidden is
// false throughout, and clickable follows from the kind.
struct Accepted {
  const char* content;
  Kind kind;
  const char* name;
  const char* text;
  // "lit" for a quoted or empty caption, "var" for a bare name. The str prefix is dropped, so `str
  // score` and `score` give the same node.
  const char* text_kind;
  // Values after limiting: X=500/Y=-500 becomes 240 and -180. Omitted coordinates are 0 and an
  // omitted colour is 32. When an attribute is repeated the last one counts, so x=1/x=-7 gives -7.
  int64_t x, y, color;
  // An empty img="" counts as no image, the same as leaving the attribute out.
  std::optional<std::string> image;
};

TEST(Declarations, AcceptedLinesCarryAllNineFields) {
  const Accepted cases[] = {
      {R"(/bot/hello/txt/"你好"/c=31/x=0/y=0)", Kind::BUTTON, "hello", "你好", "lit", 0, 0, 31, std::nullopt},
      {R"(/p/box/txt/"箱子")", Kind::ITEM, "box", "箱子", "lit", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt//x=0/y=0)", Kind::BUTTON, "a", "", "lit", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt/score)", Kind::BUTTON, "a", "score", "var", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt/str score)", Kind::BUTTON, "a", "score", "var", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt/'hi')", Kind::BUTTON, "a", "hi", "lit", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt/"a/b")", Kind::BUTTON, "a", "a/b", "lit", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt/"x"/X=500/Y=-500/C=33)", Kind::BUTTON, "a", "x", "lit", 240, -180, 33, std::nullopt},
      {R"(/bot/a/txt/ "x" / y = 3 /c= 35/x=1/x=-7)", Kind::BUTTON, "a", "x", "lit", -7, 3, 35, std::nullopt},
      {"/bot/a/txt/\"x\"/x=\uFF11\uFF12", Kind::BUTTON, "a", "x", "lit", 12, 0, 32, std::nullopt},
      {R"(/bot/a/txt/"x"/img="pics/cat.png")", Kind::BUTTON, "a", "x", "lit", 0, 0, 32, "pics/cat.png"},
      {R"(/bot/a/txt/"x"/img="")", Kind::BUTTON, "a", "x", "lit", 0, 0, 32, std::nullopt},
      {R"(/bot/a/txt/"x"/图=猫.png)", Kind::BUTTON, "a", "x", "lit", 0, 0, 32, "猫.png"},
      {R"(/bot/a/txt/")", Kind::BUTTON, "a", "", "lit", 0, 0, 32, std::nullopt},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.content);
    // Calls the form directly, without the driver; the line number comes from the context and must
    // reach the node unchanged.
    FormResult r = form_declaration(c.content, testing::on_line(7));
    // Stops here when there is no node, since the checks below dereference it.
    ASSERT_TRUE(r.node);
    ASSERT_FALSE(r.error);
    const Node& n = *r.node;
    EXPECT_EQ(n.kind, c.kind);
    EXPECT_EQ(n.line, 7);
    EXPECT_EQ(n.name(), c.name);
    EXPECT_EQ(n.text(), c.text);
    EXPECT_EQ(n.text_kind(), c.text_kind);
    EXPECT_EQ(n.bx(), c.x);
    EXPECT_EQ(n.by(), c.y);
    EXPECT_EQ(n.color(), c.color);
    EXPECT_EQ(n.image(), c.image);
    EXPECT_EQ(n.hidden(), false);
    // Buttons can be clicked, items cannot; apart from the kind, this is where the two
    // declarations differ.
    EXPECT_EQ(n.clickable(), c.kind == Kind::BUTTON);
  }
}

// The first segment after txt/ is the caption even if it looks like an attribute, so txt/x=1 is a
// caption error. A trailing slash depends on what precedes it: `"x"/` is a bad caption, while
// `"x"/x=1/` has an empty attribute at its end.
TEST(Declarations, RejectedLinesGiveOneCompleteMessage) {
  const struct {
    const char* content;
    // The complete text. The colour messages stand without the err() wrapping that the others
    // have, and attribute names are shown in lower case: Y= is reported as y=.
    std::string message;
  } cases[] = {
      {R"(/bot/a/txt/a/b)", err(ERR_TYPE, std::string("按钮文字无法识别: a/b") + kCaptionHint)},
      {R"(/bot/a/txt/x=1)", err(ERR_TYPE, std::string("按钮文字无法识别: x=1") + kCaptionHint)},
      {R"(/bot/a/txt/"x"/)", err(ERR_TYPE, std::string("按钮文字无法识别: \"x\"/") + kCaptionHint)},
      {R"(/bot/a/txt/"x"/c=red)", "按钮色号必须是整数: c=red"},
      {R"(/bot/a/txt/"x"/c=-1)", "按钮色号必须是整数: c=-1"},
      {R"(/bot/a/txt/"x"/x=1.5)", err(ERR_SYNTAX, "按钮坐标必须是整数: x=1.5")},
      {R"(/bot/a/txt/"x"/Y=)", err(ERR_SYNTAX, "按钮坐标必须是整数: y=")},
      {R"(/bot/a/txt/"x"/w=5)", err(ERR_SYNTAX, std::string("无法识别的按钮属性: w=") + kHint)},
      {R"(/bot/a/txt/"x"/x=1/big)", err(ERR_SYNTAX, std::string("无法识别的按钮属性: big") + kHint)},
      {R"(/bot/a/txt/"x"/x=1/)", err(ERR_SYNTAX, std::string("无法识别的按钮属性: ") + kHint)},
      {R"(/bot/1a/txt/"x")", err(ERR_IDENTITY, "按钮名 '1a' 不合法（名字须字母开头，只用字母和数字，禁用下划线）")},
      {R"(/p/1a/txt/"x")", err(ERR_IDENTITY, "物品名 '1a' 不合法（名字须字母开头，只用字母和数字，禁用下划线）")},
      {R"(/p/1球/txt/"x")", err(ERR_IDENTITY, "物品名 '1球' 不合法（名字须字母开头，只用字母和数字，禁用下划线）")},
      {R"(/bot/a/"x")", err(ERR_SYNTAX, R"(/bot/a/"x"（正确写法: /bot/名字/txt/内容/c=色号/x=坐标/y=坐标）)")},
      {R"(/p/a/TXT/"x")", err(ERR_SYNTAX, R"(/p/a/TXT/"x"（正确写法: /bot/名字/txt/内容/c=色号/x=坐标/y=坐标）)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    FormResult r = form_declaration(c.content, testing::on_line(3));
    EXPECT_FALSE(r.node);
    EXPECT_EQ(r.error, c.message);
  }
}

// A third outcome beside a node and an error: the line is left for others to judge.
// DriverRowsReportAtTheLine shows such a line, /bot/a, ending as an unrecognised one.
TEST(Declarations, LinesThatAreNoAttemptGiveNothing) {
  for (const char* content : {"/bot/b", "/bot/", R"(/pp/a/txt/"x")", "/p"}) {
    SCOPED_TRACE(content);
    EXPECT_FALSE(form_declaration(content, testing::on_line(2)).matched());
  }
}

// There is one more segment than there are splitting slashes, so "" gives one empty segment and
// `a/` ends with one. Inside quotes the other quote character is plain text, and a quote that is
// never closed takes in the rest of the line.
TEST(Declarations, SegmentsSplitOutsideQuotesOnly) {
  const struct {
    const char* in;
    std::vector<std::string> out;
  } cases[] = {
      {"", {""}},
      {"abc", {"abc"}},
      {"a/", {"a", ""}},
      {R"("a/b"/c='d/e'/f)", {R"("a/b")", R"(c='d/e')", "f"}},
      {R"("it's"/x)", {R"("it's")", "x"}},
      {R"('open/to/end)", {R"('open/to/end)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_bot_segments(c.in), c.out) << c.in;
}

// Surrounding blanks go first, then one pair of equal quotes: `""x""` keeps its inner pair. A
// single quote character is no pair and stays, and an empty result becomes nullopt.
TEST(Declarations, UnquoteDropsOneMatchingPair) {
  const struct {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      // clang-format off
      {R"( "a.png" )", "a.png"}, {"'a'", "a"},  {R"("a')", R"("a')"}, {R"(""x"")", R"("x")"},
      {R"("")", std::nullopt},   {"  ", std::nullopt}, {R"(")", R"(")"},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(unquote(c.in), c.out) << c.in;
}

// The driver rows: the message as returned, no prefix; no attempt falls
// through to the unrecognised-line report.
TEST(Declarations, DriverRowsReportAtTheLine) {
  // The last row has y= before x=. The older form takes them in the order x, y, so this line is
  // not a button and gets the message for a Chinese statement word.
  const struct {
    const char* line;
    std::string message;
  } cases[] = {
      {R"(/bot/a/txt/"x"/c=red)", "按钮色号必须是整数: c=red"},
      {"/bot/a", err(ERR_SIGNAL, "/bot/a")},
      {R"(按钮 ok "确定" y=1 x=1)", err(ERR_SIGNAL, msg::chinese_statement_word(R"(按钮 ok "确定" y=1 x=1)"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ParseResult r = parse(std::string("/being/\n") + c.line);
    EXPECT_FALSE(r.nodes);
    // Comparing the whole list also rules out a second report for the same line.
    EXPECT_EQ(as_written(r.errors), (std::vector<Diagnostic>{{2, c.message}}));
  }
}

// Unlike a /bot/ line, this form gives a BUTTON node whose clickable() tests false. Coordinates,
// colour and image follow the same limits and defaults: x = 999 gives 240, and 图="" gives no
// image.
TEST(Declarations, OlderButtonFormSetsNoVisibilityOrClickability) {
  const struct {
    const char* line;
    const char* text;
    int64_t x, y, color;
    std::optional<std::string> image;
  } cases[] = {
      {R"(按钮 ok "确定" x=10 y=-20 c=34 图="ok.png":)", "确定", 10, -20, 34, "ok.png"},
      {R"(按钮 ok "" x = 999 y=-999 图="")", "", 240, -180, 32, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ParseResult r = parse(std::string("/being/\n") + c.line);
    // The condition guards errors[0], as a parse could fail here with an empty list.
    ASSERT_TRUE(r.nodes) << (r.errors.empty() ? "" : r.errors[0].message);
    // Exactly one node, so front() below is valid and the line has produced nothing else.
    ASSERT_EQ(r.nodes->size(), 1u);
    const Node& n = *r.nodes->front();
    EXPECT_EQ(n.kind, Kind::BUTTON);
    EXPECT_EQ(n.line, 2);
    EXPECT_EQ(n.name(), "ok");
    EXPECT_EQ(n.text(), c.text);
    EXPECT_EQ(n.text_kind(), "lit");
    EXPECT_EQ(n.bx(), c.x);
    EXPECT_EQ(n.by(), c.y);
    EXPECT_EQ(n.color(), c.color);
    EXPECT_EQ(n.image(), c.image);
    EXPECT_FALSE(n.hidden());
    EXPECT_FALSE(n.clickable());
  }
}

}  // namespace
}  // namespace kiv
