// Whole-program checks and the block tree, over hand-built flat lists: each
// entry is what the line classifier would have produced for one line.
#include <gtest/gtest.h>

#include "core/model/errors.h"
#include "core/parser/parse.h"
#include "core/parser/phases.h"

namespace kiv {
namespace {

// One flat entry: line, indentation, kind, and the name (declarations,
// assignments, inputs) or target (hide, show, touch) when the kind has one.
struct E {
  int line;
  size_t indent;
  Kind kind;
  // Left empty for kinds without a name; make() then does not set one.
  const char* name = "";
};

// Builds the node that the phases would receive from the classifier, filling only the fields they
// look at here. A kind that keeps its name elsewhere needs its own case, as hide, show and touch
// do.
NodePtr make(const E& e) {
  auto n = make_node(e.kind, e.line);
  switch (e.kind) {
    case Kind::HIDE:
    case Kind::SHOW: n->set_target(e.name); break;
    case Kind::TOUCH:
      n->set_target(e.name);
      // A touch line carries the statement it binds. The PRINT gets the touch line's own number,
      // so the binding can later be recognised as PRINT@line.
      n->body_mut()->push_back(make_node(Kind::PRINT, e.line));
      break;
    default:
      if (*e.name) n->set_name(e.name);
  }
  return n;
}

// Keeps the order of the entries, which matters because the checks compare neighbours and ask
// which declaration comes first. Each call makes new nodes, so one case cannot change the nodes of
// another.
std::vector<FlatEntry> flat_of(const std::vector<E>& entries) {
  std::vector<FlatEntry> flat;
  for (const E& e : entries) flat.push_back({e.indent, make(e), e.line});
  return flat;
}

// The tree as text: KIND@line, children in parentheses, the else branch
// after " | ".
std::string render(const NodeList& nodes) {
  std::string out;
  for (const NodePtr& n : nodes) {
    if (!out.empty()) out += ' ';
    out += n->type() + "@" + std::to_string(n->line);
    // A node without children gets no parentheses, so an empty block looks the same as a plain
    // statement, for example BUTTON@3.
    if (n->body().empty() && n->else_body().empty()) continue;
    out += "(" + render(n->body());
    // The bar is written even if the first branch is empty, which is why an if with only an else
    // branch reads "IF@2( | PRINT@5)".
    if (!n->else_body().empty()) out += " | " + render(n->else_body());
    out += ")";
  }
  return out;
}

using Diags = std::vector<Diagnostic>;

// The line in the message is that of the first declaration; the line of the repeated one goes into
// the Diagnostic beside it.
std::string dup(const char* nm, int first) {
  return err(ERR_DOPPELGANGER,
             std::string("按钮名 '") + nm + "' 重复（已在第 " + std::to_string(first) + " 行声明），请换一个名字");
}

TEST(Validation, NameClashesAreReportedOncePerName) {
  const struct {
    const char* what;
    std::vector<E> flat;
    Diags expected;
  } cases[] = {
      {"duplicate buttons",
       {{2, 0, Kind::BUTTON, "ball"}, {3, 0, Kind::BUTTON, "ball"}, {4, 0, Kind::BUTTON, "ball"}},
       {{3, dup("ball", 2)}}},
      {"items and buttons share names", {{2, 0, Kind::ITEM, "a"}, {5, 4, Kind::BUTTON, "a"}}, {{5, dup("a", 2)}}},
      {"variable first",
       {{2, 0, Kind::ASSIGN, "ball"}, {5, 0, Kind::BUTTON, "ball"}},
       {{5, err(ERR_DOPPELGANGER, "按钮名 'ball' 和变量名冲突（变量 ball 已在第 2 行定义），请换一个名字")}}},
      {"button first, then variable, then button again",
       {{2, 0, Kind::BUTTON, "ball"},
        {3, 0, Kind::ASSIGN, "ball"},
        {4, 0, Kind::ASSIGN, "ball"},
        {5, 0, Kind::BUTTON, "ball"}},
       {{3, err(ERR_DOPPELGANGER, "变量名 'ball' 和按钮名冲突（按钮 ball 已在第 2 行声明），请换一个名字")}}},
      {"only assignments define variables",
       {{2, 0, Kind::INPUT, "a"}, {3, 0, Kind::KEY_READ, "a"}, {4, 0, Kind::BUTTON, "a"}},
       {}},
      {"undeclared hide and show",
       {{2, 0, Kind::SHOW, "ghost"},
        {3, 0, Kind::HIDE, "ghost"},
        {4, 0, Kind::HIDE, "ball"},
        {5, 0, Kind::BUTTON, "ball"}},
       {{2, err(ERR_GHOST, "找不到名为 'ghost' 的东西，无法显示（/L/ 只能显示已声明的按钮）")},
        {3, err(ERR_ENTITY, "找不到名为 'ghost' 的东西，无法隐藏（/h/ 只能隐藏已声明的按钮）")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check_names(flat_of(c.flat)).errors, c.expected);
  }
}

// Each if, for or else is compared with the entry right after it, and the diagnostic carries the
// line of that entry, not of the head. Any deeper indentation will do, even a single space,
// although the message speaks of 4. A head followed by another head is let through, and so is a
// head at the end of the list.
TEST(Validation, BlockHeadsNeedAnIndentedNextLine) {
  // Follows the line number in the messages for if and for; else has a wording of its own.
  const std::string body_msg = "需要缩进 4 格（属于上面块的子语句）";
  const struct {
    const char* what;
    std::vector<E> flat;
    Diags expected;
  } cases[] = {
      {"if followed by an unindented line",
       {{2, 0, Kind::IF}, {3, 0, Kind::PRINT}},
       {{3, err(ERR_INDENT, "第 3 行" + body_msg)}}},
      {"for followed by a dedent",
       {{2, 4, Kind::FOR_C}, {4, 2, Kind::PRINT}},
       {{4, err(ERR_INDENT, "第 4 行" + body_msg)}}},
      {"declarations are no heads here",
       {{2, 4, Kind::IF}, {3, 4, Kind::BUTTON, "b"}, {4, 0, Kind::BUTTON, "c"}, {5, 0, Kind::PRINT}},
       {{3, err(ERR_INDENT, "第 3 行" + body_msg)}}},
      {"else",
       {{2, 0, Kind::IF}, {3, 4, Kind::PRINT}, {4, 0, Kind::ELSE}, {6, 0, Kind::PRINT}},
       {{6, err(ERR_INDENT, "else 下面第 6 行需要缩进 4 格")}}},
      {"a head directly followed by a head",
       {{2, 0, Kind::IF}, {3, 0, Kind::ELSE}, {4, 0, Kind::FOR_N}, {5, 0, Kind::IF}},
       {}},
      {"one space is enough", {{2, 0, Kind::FOR_N}, {3, 1, Kind::PRINT}}, {}},
      {"a head as the last line", {{2, 0, Kind::PRINT}, {3, 0, Kind::IF}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check_head_indentation(flat_of(c.flat)), c.expected);
  }
}

struct TreeCase {
  const char* what;
  std::vector<E> flat;
  // The text that render() gives for the finished tree. It is compared in error cases too, because
  // build_tree still returns a tree beside its errors.
  std::string tree;
  Diags expected;
};

void check_tree(const TreeCase& c) {
  SCOPED_TRACE(c.what);
  const std::vector<FlatEntry> flat = flat_of(c.flat);
  const NameCheck names = check_names(flat);  // the declared names, as the driver's first phase finds them
  // build_tree is given the declared names found by the name check, so a case must be clean at
  // that stage. The assertion leaves only this helper, and the caller's loop goes on to the next
  // case.
  ASSERT_TRUE(names.errors.empty());
  const Tree tree = build_tree(flat, names.declared);
  EXPECT_EQ(render(*tree.nodes), c.tree);
  EXPECT_EQ(tree.errors, c.expected);
}

TEST(Validation, LinesJoinTheInnermostOpenHead) {
  const TreeCase cases[] = {
      {"handler and both branches",
       {{2, 0, Kind::BUTTON, "hello"},
        {3, 4, Kind::PRINT_C},
        {4, 0, Kind::IF},
        {5, 4, Kind::PRINT},
        {6, 0, Kind::ELSE},
        {7, 4, Kind::PRINT}},
       "BUTTON@2(PRINT_C@3) IF@4(PRINT@5 | PRINT@7)",
       {}},
      {"else pairs across a statement after the if",
       {{2, 0, Kind::IF}, {3, 4, Kind::PRINT}, {4, 0, Kind::PRINT}, {5, 0, Kind::ELSE}, {6, 4, Kind::PRINT}},
       "IF@2(PRINT@3 | PRINT@6) PRINT@4",
       {}},
      {"a partial dedent stays in the block",
       {{2, 0, Kind::FOR_N}, {3, 8, Kind::PRINT}, {4, 4, Kind::PRINT}, {5, 0, Kind::PRINT}},
       "FOR_N@2(PRINT@3 PRINT@4) PRINT@5",
       {}},
      {"a line under a plain statement is its sibling",
       {{2, 0, Kind::PRINT}, {3, 4, Kind::ASSIGN, "a"}},
       "PRINT@2 ASSIGN@3",
       {}},
      {"nested heads",
       {{2, 0, Kind::ITEM, "box"},
        {3, 1, Kind::FOR_C},
        {4, 2, Kind::IF},
        {5, 3, Kind::PRINT},
        {6, 1, Kind::PRINT},
        {7, 0, Kind::PRINT}},
       "ITEM@2(FOR_C@3(IF@4(PRINT@5)) PRINT@6) PRINT@7",
       {}},
      {"an else with an empty branch may be followed by another",
       {{2, 0, Kind::IF}, {3, 0, Kind::ELSE}, {4, 0, Kind::ELSE}, {5, 4, Kind::PRINT}},
       "IF@2( | PRINT@5)",
       {}},
      {"else without if",
       {{2, 0, Kind::PRINT}, {3, 0, Kind::ELSE}, {4, 4, Kind::PRINT}},
       "PRINT@2 PRINT@4",
       {{3, err(ERR_SYNTAX, "else 没有对应的 if")}}},
      {"else deeper than its if",
       {{2, 0, Kind::IF}, {3, 4, Kind::PRINT}, {4, 4, Kind::ELSE}, {5, 8, Kind::PRINT}},
       "IF@2(PRINT@3 PRINT@5)",
       {{4, err(ERR_SYNTAX, "else 没有对应的 if")}}},
      {"second else",
       {{2, 0, Kind::IF},
        {3, 4, Kind::PRINT},
        {4, 0, Kind::ELSE},
        {5, 4, Kind::PRINT},
        {6, 0, Kind::ELSE},
        {7, 4, Kind::PRINT}},
       "IF@2(PRINT@3 | PRINT@5) PRINT@7",
       {{6, err(ERR_SYNTAX, "else 重复（这个 if 已经有 else 了），请检查缩进")}}},
  };
  for (const TreeCase& c : cases) check_tree(c);
}

// Builds the message for a hide or show that stands above its declaration. The parameter decl_line
// is the later line quoted in the text; the diagnostic itself belongs to the line of the hide or
// show. The two kinds differ in error code, verb and path letter.
std::string early(bool hide, const char* tgt, int decl_line) {
  const std::string t = tgt;
  const std::string mark = hide ? "h" : "L";
  return err(hide ? ERR_ENTITY : ERR_GHOST, std::string("不能提前") + (hide ? "隐藏" : "显示") + " '" + t + "'（按钮 " +
                                                t + " 在第 " + std::to_string(decl_line) + " 行才声明，请把 /" + mark +
                                                "/" + t + "/" + mark + "/ 写到它后面）");
}

TEST(Validation, HideAndShowMustFollowTheDeclaration) {
  const TreeCase cases[] = {
      {"hide before",
       {{2, 0, Kind::HIDE, "ball"}, {3, 0, Kind::BUTTON, "ball"}},
       "HIDE@2 BUTTON@3",
       {{2, early(true, "ball", 3)}}},
      {"show before, inside a block",
       {{2, 0, Kind::FOR_N}, {3, 4, Kind::SHOW, "ball"}, {4, 0, Kind::ITEM, "ball"}},
       "FOR_N@2(SHOW@3) ITEM@4",
       {{3, early(false, "ball", 4)}}},
      {"inside its own or another handler",
       {{2, 0, Kind::BUTTON, "a"},
        {3, 4, Kind::HIDE, "ball"},
        {4, 0, Kind::BUTTON, "ball"},
        {5, 4, Kind::SHOW, "ball"}},
       "BUTTON@2(HIDE@3) BUTTON@4(SHOW@5)",
       {}},
      {"declared inside a block, hidden after it",
       {{2, 0, Kind::IF}, {3, 4, Kind::BUTTON, "ball"}, {4, 0, Kind::HIDE, "ball"}},
       "IF@2(BUTTON@3) HIDE@4",
       {}},
      {"a declaration in a handler does not count outside it",
       {{2, 0, Kind::BUTTON, "a"}, {3, 4, Kind::BUTTON, "ball"}, {4, 0, Kind::HIDE, "ball"}},
       "BUTTON@2(BUTTON@3) HIDE@4",
       {{4, early(true, "ball", 3)}}},
  };
  for (const TreeCase& c : cases) check_tree(c);
}

// Finds the first declaration named `name`, depth first.
const Node* decl(const NodeList& nodes, const std::string& name) {
  // A node is tested before its children, so an outer declaration wins over one nested in it. The
  // search goes down through body() and does not enter else branches.
  for (const NodePtr& n : nodes) {
    if ((n->kind == Kind::BUTTON || n->kind == Kind::ITEM) && n->name() == name) return n.get();
    if (const Node* d = decl(n->body(), name)) return d;
  }
  return nullptr;
}

TEST(Validation, TouchLinesBindWhereverTheyStand) {
  const std::vector<FlatEntry> flat = flat_of({{2, 0, Kind::TOUCH, "ball"},
                                               {3, 0, Kind::IF},
                                               {4, 4, Kind::ITEM, "ball"},
                                               {5, 0, Kind::TOUCH, "ball"},
                                               {6, 0, Kind::BUTTON, "quiet"},
                                               {7, 0, Kind::TOUCH, "ghost"}});
  const Tree built = build_tree(flat, check_names(flat).declared);
  const NodeList& tree = *built.nodes;
  EXPECT_EQ(
      built.errors,
      (Diags{{7, err(ERR_ENTITY, "找不到名为 'ghost' 的东西，无法绑定触碰事件（/e/ 要写在按钮/物品声明之后）")}}));

  const Node* ball = decl(tree, "ball");
  // Stops here if the item or its binding is absent, because the following checks dereference
  // both.
  ASSERT_TRUE(ball && ball->touch());
  // The later line wins; the binding holds the touch line's own statement.
  ASSERT_EQ(ball->touch()->size(), 1u);
  EXPECT_EQ(ball->touch()->front(), flat[3].node->body().front());
  // The statement node is shared, but the list around it is not: the item has its own, separate
  // from the body of the touch line.
  EXPECT_NE(ball->touch(), *flat[3].node->body_if());
  EXPECT_FALSE(decl(tree, "quiet")->touch());
}

TEST(Validation, ParsedProgramBecomesATree) {
  ParseResult r = parse(
      "/being/\n"
      "/e/hello/e/#print(\"hit\")\n"
      "/bot/hello/txt/\"你好\"/c=31/x=0/y=0\n"
      "    print(\"你点了我！\")c=32\n"
      "if a:\n"
      "    print(\"x\")\n"
      "else:\n"
      "    print(\"y\")\n"
      "/L/hello/L/\n");
  // Prints the first parser message on failure; the test for an empty error list keeps that output
  // from indexing into nothing.
  ASSERT_TRUE(r.nodes) << (r.errors.empty() ? "" : r.errors[0].message);
  // The touch line stays in the tree as a node of its own besides being bound to the button. The
  // else leaves no node, and its statement shows up after the bar.
  EXPECT_EQ(render(*r.nodes), "TOUCH@2(PRINT@2) BUTTON@3(PRINT_C@4) IF@5(PRINT@6 | PRINT@8) SHOW@9");
  const Node* hello = decl(*r.nodes, "hello");
  ASSERT_TRUE(hello && hello->touch());
  EXPECT_EQ(render(*hello->touch()), "PRINT@2");
}

// Through the whole parser: the phases run one after another, each only when
// the earlier ones were clean.
TEST(Validation, ParsePhasesStopAtTheFirstThatReports) {
  const struct {
    const char* what;
    const char* src;
    Diags expected;
  } cases[] = {
      {"names before the tree", "/being/\n/bot/a/txt/\"x\"\n/bot/a/txt/\"y\"\nelse:\n", {{3, dup("a", 2)}}},
      {"tree after clean names", "/being/\n/bot/a/txt/\"x\"\nelse:\n", {{3, err(ERR_SYNTAX, "else 没有对应的 if")}}},
      {"indentation before the tree",
       "/being/\nif a:\nprint(\"x\")\nelse:\n",
       {{3, err(ERR_INDENT, "第 3 行需要缩进 4 格（属于上面块的子语句）")}}},
      {"tree phases report together",
       "/being/\n/h/ball/h/\n/e/ghost/e/\n/bot/ball/txt/\"x\"\n",
       {{2, early(true, "ball", 4)},
        {3, err(ERR_ENTITY, "找不到名为 'ghost' 的东西，无法绑定触碰事件（/e/ 要写在按钮/物品声明之后）")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParseResult r = parse(c.src);
    // A program with any of these diagnostics yields no tree at all, unlike build_tree, which
    // returns one beside its errors.
    EXPECT_FALSE(r.nodes);
    EXPECT_EQ(r.errors, c.expected);
  }
}

}  // namespace
}  // namespace kiv
