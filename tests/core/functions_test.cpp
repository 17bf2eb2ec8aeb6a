// Statements joined by "#", function bodies and function calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/libs/registry.h"
#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "tests/core/written_diagnostics.h"

namespace kiv {
namespace {

// A compact picture of a tree: KIND:label[body]{else_body}, where the label is
// a node's name, or else its literal text.
std::string shape(const NodeList& list);

std::string shape(const Node& n) {
  std::string s = n.type();
  if (n.name())
    s += ":" + *n.name();
  else if (n.text())
    s += ":" + *n.text();
  if (!n.body().empty()) s += "[" + shape(n.body()) + "]";
  if (!n.else_body().empty()) s += "{" + shape(n.else_body()) + "}";
  return s;
}

std::string shape(const NodeList& list) {
  std::string s;
  for (const NodePtr& n : list) s += (s.empty() ? "" : ",") + shape(*n);
  return s;
}

void expect_line_everywhere(const NodeList& list, int line) {
  for (const NodePtr& n : list) {
    EXPECT_EQ(n->line, line) << n->type();
    expect_line_everywhere(n->body(), line);
    expect_line_everywhere(n->else_body(), line);
  }
}

const Imports& no_imports() {
  static const Imports none;
  return none;
}

Imports imports_of(bool sm, bool xym) {
  Imports imports;
  imports.sm = sm;
  if (xym) {
    load_lib("xym");
    imports.libs.emplace_back("xym", get_lib("xym"));
  }
  return imports;
}

std::string unknown(const std::string& c) { return err(ERR_SIGNAL, "函数体语句无法识别: " + c); }

// ---- The inline parser, one statement text at a time ----

struct InlineCase {
  std::string text;
  std::string want_shape;  // empty: no node
  std::string want_error;  // empty: no message
  bool sm = false;
  bool xym = false;
};

TEST(InlineStmt, RecognisesItsFormsInOrderWithItsOwnMessages) {
  const InlineCase cases[] = {
      // Nothing to parse.
      {"", "", ""},
      {" \t\u3000", "", ""},
      {"^note^", "", ""},
      {"← 只是注释", "", ""},
      // Core statements.
      {"print(\"hi\")", "PRINT:hi", ""},
      {"wait(0.5)", "WAIT", ""},
      {"for(3):", "FOR_N", ""},
      {"for a > 1:", "FOR_C", ""},
      {"for 3:", "", err(ERR_SYNTAX, "for 3:（计次循环要写括号，正确写法: for(3):）")},
      {"if a:", "IF", ""},
      {"else", "ELSE", ""},
      {"else:", "ELSE", ""},
      {"else :", "", unknown("else :")},
      {"if(a):", "", err(ERR_SYNTAX, "if(a):（正确写法: if 条件:）")},
      {"if a", "", err(ERR_SYNTAX, "if a（正确写法: if 条件:）")},
      {"for(-1):", "FOR_N", ""},
      {"for(3a):", "", err(ERR_SYNTAX, "for(3a):（计次循环要写括号: for(次数):，条件循环: for 条件:）")},
      {"for x", "", err(ERR_SYNTAX, "for x（计次循环要写括号: for(次数):，条件循环: for 条件:）")},
      // Stage and media: gate messages without the line hint.
      {"sm:/m/b/x=1/y=2", "", err(ERR_LIB, "sm 滑动语法需要先 import sm")},
      {"/sm/b/x=1/y=2", "", err(ERR_LIB, "/sm/ 滑动语法需要先 import slowmove")},
      {"sm:/m/b/x=1/y=2", "MOVE:b", "", true},
      {"/sm/b/y=1/x=2", "", err(ERR_SYNTAX, "/sm/b/y=1/x=2（正确写法: /sm/名字/x=N/y=M）"), true},
      {"/m/\"歌.mp3\"/m/", "MUSIC", ""},
      {"/m/b/x=1/y=2", "MOVE:b", ""},
      {"/m/v=1.5/m/", "", err(ERR_SYNTAX, "/m/v=1.5/m/（正确写法: /m/名字/x=N/y=M 或音乐 /m/\"歌.mp3\"/m/）")},
      {"/h/b/h/", "HIDE", ""},
      {"/h/b", "", unknown("/h/b")},
      {"/L/b/L/", "SHOW", ""},
      {"/l/b/l/", "", err(ERR_CASE, "/l/b/l/（正确写法: /L/名字/L/，L 必须大写）")},
      {"/L/b", "", err(ERR_SYNTAX, "/L/b（正确写法: /L/名字/L/，L 必须大写）")},
      // Keyboard without a gate; input.
      {"n = input(\"?\")", "INPUT:n", ""},
      {"open key", "OPEN_KEY", ""},
      {"die key", "DIE_KEY", ""},
      {"k = <key>", "KEY_READ:k", ""},
      // Assignments: no random form, the reserved-name check applies.
      {"n = bm/1/10", "ASSIGN:n", ""},
      {"xy = bm/1/10", "", err(ERR_SYNTAX, "'xy' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名")},
      {"Print = 1", "", err(ERR_SYNTAX, "'Print' 是 KIV 关键词，不能当变量名")},
      // Calls with the fixed inline messages.
      {"def f", "FUNC_CALL:f", ""},
      {"def 1f", "", err(ERR_ARG, "def 调用写错了（正确写法: def 名字 [/参数=值]）")},
      {"def f(1)", "", err(ERR_ARG, "def 调用参数写错了（正确写法: def 名字 /参数=值/参数=值）")},
      {"deff", "", unknown("deff")},
      {"def", "", unknown("def")},
      // Libraries: the library's own text, no import message.
      {"/xym/b/x+1", "", unknown("/xym/b/x+1")},
      {"/xym/b/x+1", "XY_MOVE:b", "", false, true},
      {"/xym/b", "", "坐标移动写法: /xym/名字/x+100 或 /xym/名字/y-50（x/y 后跟 +/-数字）", false, true},
      // What only the top level accepts.
      {"中文", "", unknown(msg::chinese_statement_word("中文"))},
      {"a中", "", unknown("a中")},
      {"1a = 3", "", unknown("1a = 3")},
      {"/bot/a/txt/\"x\"", "", unknown("/bot/a/txt/\"x\"")},
      {"botlight_1", "", unknown("botlight_1")},
      {"<pop>die<pop>", "", unknown("<pop>die<pop>")},
      {"import pop", "", unknown("import pop")},
      {"/def/(g)#print(\"x\")", "", unknown("/def/(g)#print(\"x\")")},
      // Several statements on one text.
      {"a = 1 # b = 2 # print(str b)", "MULTI[ASSIGN:a,ASSIGN:b,PRINT]", ""},
      {"open key ## die key", "MULTI[OPEN_KEY,DIE_KEY]", ""},
      {"open key # ^c^", "OPEN_KEY", ""},
      {"a = 1 # /bot/b/txt/\"x\"", "ASSIGN:a", ""},
      {"print(\"a#b\")", "PRINT:a#b", ""},
      {"if a: # print(\"x\")", "MULTI[IF,PRINT:x]", ""},
      {"def f /a=1#print(\"x\")", "FUNC_CALL:f", ""},
  };
  for (const InlineCase& k : cases) {
    SCOPED_TRACE(k.text);
    const FormResult r = parse_inline_statement(k.text, 7, imports_of(k.sm, k.xym));
    EXPECT_EQ(r.node ? shape(*r.node) : "", k.want_shape);
    EXPECT_EQ(r.error.value_or(""), k.want_error);
    if (r.node) expect_line_everywhere({r.node}, 7);
  }
}

// "and" joins only as a word outside quotes: inside them it is text.
TEST(InlineStmt, AndInsideQuotesIsText) {
  const FormResult r = parse_inline_statement(R"(print("and"))", 1, no_imports());
  ASSERT_TRUE(r.node);
  EXPECT_FALSE(r.node->concat());
  EXPECT_EQ(r.node->text(), "and");
}

TEST(InlineStmt, AssignmentKeepsTheValueTextAndNeverConcatenates) {
  const struct {
    std::string text, value;
  } cases[] = {
      {"n = bm/1/10", "bm/1/10"},
      {R"(s = "a" and y)", R"("a" and y)"},
      {R"(a = 1 # /bot/b/txt/"x")", R"(1 # /bot/b/txt/"x")"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    const FormResult r = parse_inline_statement(k.text, 1, no_imports());
    ASSERT_TRUE(r.node);
    ASSERT_TRUE(r.node->value() && r.node->value()->is_text());
    EXPECT_EQ(r.node->value()->text(), k.value);
    EXPECT_FALSE(r.node->concat());
  }
}

TEST(InlineStmt, CallArgumentsInWrittenOrderLastValueWins) {
  using Args = std::vector<std::pair<std::string, std::string>>;
  const struct {
    std::string text;
    Args args;
  } cases[] = {
      {"def f", {}},
      {"def f /a=1/b = 2 + x", {{"a", "1"}, {"b", "2 + x"}}},
      {"def  f   /a =  x  ", {{"a", "x"}}},
      {"def f /a=1/b=2/a=3", {{"a", "3"}, {"b", "2"}}},
      {R"(def f /a=1#print("x"))", {{"a", R"(1#print("x"))"}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    const FormResult r = parse_inline_statement(k.text, 1, no_imports());
    ASSERT_TRUE(r.node);
    EXPECT_EQ(r.node->name(), "f");
    EXPECT_EQ(r.node->args(), k.args);
  }
}

// ---- Whole programs ----

std::string program(const std::string& body) { return "/being/\n" + body; }

struct ProgramCase {
  std::string body;  // the program after its entry line
  std::string want_shape;
};

TEST(FunctionDef, BodiesOnOneLineIndentedOrBoth) {
  const ProgramCase cases[] = {
      {R"(/def/(hi)#print("hi"))", "FUNC_DEF:hi[PRINT:hi]"},
      {"/def/(hi):\n    print(\"hi\")", "FUNC_DEF:hi[PRINT:hi]"},
      {"/def/(hi)#print(\"a\")\n  print(\"b\")", "FUNC_DEF:hi[PRINT:a,PRINT:b]"},
      {"/def/(hi):\n    print(\"a\") ^note^\n\n  \n    print(\"b\")\nprint(\"c\")",
       "FUNC_DEF:hi[PRINT:a,PRINT:b],PRINT:c"},
      {"/def/(f)#open key", "FUNC_DEF:f[OPEN_KEY]"},
      {"/def/(f)#def g /a=1", "FUNC_DEF:f[FUNC_CALL:g]"},
      // The body ends at the first line not indented deeper than the head.
      {"for(2):\n  /def/(f):\n    print(\"a\")\n  print(\"b\")", "FOR_N[FUNC_DEF:f[PRINT:a],PRINT:b]"},
  };
  for (const ProgramCase& k : cases) {
    SCOPED_TRACE(k.body);
    const ParseResult r = parse(program(k.body));
    ASSERT_TRUE(r.nodes) << (r.errors.empty() ? "" : r.errors[0].message);
    EXPECT_EQ(shape(*r.nodes), k.want_shape);
  }
}

// The lines of a body form blocks by indentation as the program's lines do;
// after `#` a head takes the rest of its line, and the lines indented under it.
TEST(FunctionDef, BlocksCloseByIndentationAndOneLineBodiesKeepTheirMeaning) {
  const ProgramCase cases[] = {
      {"/def/(f):\n  for(3):\n    print(\"a\")\n  print(\"b\")", "FUNC_DEF:f[FOR_N[PRINT:a],PRINT:b]"},
      {"/def/(f):\n    if a:\n        print(\"1\")\n    print(\"after\")", "FUNC_DEF:f[IF[PRINT:1],PRINT:after]"},
      {"/def/(f):\n    for n > 0:\n        n = n - 1\n    print(\"done\")", "FUNC_DEF:f[FOR_C[ASSIGN:n],PRINT:done]"},
      {"/def/(f):\n  if a:\n    print(\"1\")\n  else\n    print(\"2\")\n  print(\"3\")",
       "FUNC_DEF:f[IF[PRINT:1]{PRINT:2},PRINT:3]"},
      // Nested blocks close one by one; a partial dedent stays in its block.
      {"/def/(f):\n"
       "    for(2):\n"
       "        if a:\n"
       "            for b > 0:\n"
       "                print(\"x\")\n"
       "              print(\"y\")\n"
       "        else:\n"
       "            print(\"z\")\n"
       "        print(\"w\")\n"
       "    print(\"v\")",
       "FUNC_DEF:f[FOR_N[IF[FOR_C[PRINT:x,PRINT:y]]{PRINT:z},PRINT:w],PRINT:v]"},
      // Each else takes the if of its own depth.
      {"/def/(f):\n"
       "    if a:\n"
       "        if b:\n"
       "            print(\"1\")\n"
       "        else:\n"
       "            print(\"2\")\n"
       "    else:\n"
       "        if c:\n"
       "            print(\"3\")\n"
       "        else:\n"
       "            print(\"4\")\n"
       "        print(\"5\")",
       "FUNC_DEF:f[IF[IF[PRINT:1]{PRINT:2}]{IF[PRINT:3]{PRINT:4},PRINT:5}]"},
      {"/def/(f):\n    if a:\n        for(2):\n            if b:\n                print(\"1\")\n    else:\n        "
       "print(\"2\")",
       "FUNC_DEF:f[IF[FOR_N[IF[PRINT:1]]]{PRINT:2}]"},
      // The body's blocks end with the body.
      {"/def/(f):\n    if a:\n        print(\"1\")\nprint(\"top\")", "FUNC_DEF:f[IF[PRINT:1]],PRINT:top"},
      // One line with "#": a head takes the rest of the line, an else switches
      // the nearest open if.
      {"/def/(f)#if a:#print(\"1\")#print(\"2\")", "FUNC_DEF:f[IF[PRINT:1,PRINT:2]]"},
      {"/def/(f)#if a:#for(2)#print(\"x\")#else:#print(\"y\")#print(\"z\")",
       "FUNC_DEF:f[IF[FOR_N[PRINT:x]]{PRINT:y,PRINT:z}]"},
      {"/def/(f)#if a:#if b:#print(\"x\")#else#print(\"y\")#else#print(\"z\")",
       "FUNC_DEF:f[IF[IF[PRINT:x]{PRINT:y}]{PRINT:z}]"},
      // A "#" line inside an indented body, and lines indented under it.
      {"/def/(f):\n    if a:#print(\"1\")\n        print(\"2\")\n    print(\"3\")",
       "FUNC_DEF:f[IF[PRINT:1,PRINT:2],PRINT:3]"},
      {"/def/(f):\n    for(2):#print(\"1\")\n    print(\"2\")", "FUNC_DEF:f[FOR_N[PRINT:1],PRINT:2]"},
      // The part after the head with indented lines: they stand under it.
      {"/def/(f)#for(2):\n    print(\"a\")", "FUNC_DEF:f[FOR_N[PRINT:a]]"},
      {"/def/(f)#if a:#print(\"1\")\n    print(\"2\")\n    else:\n        print(\"3\")",
       "FUNC_DEF:f[IF[PRINT:1,PRINT:2]{PRINT:3}]"},
  };
  for (const ProgramCase& k : cases) {
    SCOPED_TRACE(k.body);
    const ParseResult r = parse(program(k.body));
    ASSERT_TRUE(r.nodes) << (r.errors.empty() ? "" : r.errors[0].message);
    EXPECT_EQ(shape(*r.nodes), k.want_shape);
  }
}

// A failure in the body names the line the statement was written on; the
// text after the head stands on the head's line.
TEST(FunctionDef, ParametersAndEveryStatementCarryTheirOwnLine) {
  const ParseResult r =
      parse(program("/def/(add)/v/a/v/b#n = 1\n  if a:\n    print(str a)\n\n  else\n    print(str b)"));
  ASSERT_TRUE(r.nodes);
  ASSERT_EQ(r.nodes->size(), 1u);
  const Node& def = *(*r.nodes)[0];
  EXPECT_EQ(def.params(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(shape(def.body()), "ASSIGN:n,IF[PRINT]{PRINT}");
  EXPECT_EQ(def.line, 2);
  const Node& assign = *def.body()[0];
  const Node& branch = *def.body()[1];
  EXPECT_EQ(assign.line, 2);
  EXPECT_EQ(branch.line, 3);
  EXPECT_EQ(branch.body()[0]->line, 4);
  EXPECT_EQ(branch.else_body()[0]->line, 7);
}

struct FaultCase {
  std::string body;
  std::vector<Diagnostic> want;
};

std::string body_fault(const std::string& name, int line, const std::string& detail) {
  return err(ERR_ARG, "函数 " + name + " 的函数体第 " + std::to_string(line) + " 行有错: " + detail);
}

const std::string kNoBody = err(ERR_SYNTAX, R"(函数 f 没有函数体（用 # 写语句，如 /def/(名字)#print("hi")）)");

TEST(FunctionDef, FaultsAreReportedAtTheDefLine) {
  const FaultCase cases[] = {
      {"/def/f", {{2, err(ERR_SYNTAX, "/def/f（正确写法: /def/(名字)/v/参数#print(...)#print(...)）")}}},
      {"/def/(f)", {{2, kNoBody}}},
      {"/def/(f)\nprint(\"x\")\n/def/(g)#open key\n/def/(f)", {{2, kNoBody}, {5, kNoBody}}},
      {R"(/def/(f)/v/a /v/b#print("x"))", {{2, body_fault("f", 2, unknown("/v/b")), 2}}},
      {R"(/def/(f)/v/a:#print("x"))", {{2, body_fault("f", 2, unknown(":")), 2}}},
      {"/def/(f)#else#open key", {{2, body_fault("f", 2, "else 没有对应的 if"), 2}}},
      {"/def/(f)#if a:#open key#else#die key#else", {{2, body_fault("f", 2, "else 没有对应的 if"), 2}}},
      {R"(/def/(f)#print("a#b"))", {{2, body_fault("f", 2, unknown(R"(print("a)")), 2}}},
      {"/def/(f)#xy = bm/1/10",
       {{2, body_fault("f", 2, err(ERR_SYNTAX, "'xy' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名")), 2}}},
      {R"(/def/(f)#/bot/a/txt/"x")", {{2, body_fault("f", 2, unknown(R"(/bot/a/txt/"x")")), 2}}},
      // Only the first faulty statement is reported; its lines are consumed.
      {"/def/(f):\n  open key\n  中文\n  for x",
       {{2, body_fault("f", 2, unknown(msg::chinese_statement_word("中文"))), 4}}},
      // Faults of the blocks, at the line they are on, as on the program's lines.
      {"/def/(f):\n    print(\"a\")\n    for(3):\n    print(\"b\")",
       {{2, body_fault("f", 2, err(ERR_INDENT, "第 5 行需要缩进 4 格（属于上面块的子语句）")), 5}}},
      {"/def/(f):\n    if a:\n        print(\"a\")\n    else:\n    print(\"b\")",
       {{2, body_fault("f", 2, err(ERR_INDENT, "else 下面第 6 行需要缩进 4 格")), 6}}},
      {"/def/(f):\n    print(\"a\")\n    else:\n        print(\"b\")",
       {{2, body_fault("f", 2, "else 没有对应的 if"), 4}}},
      {"/def/(f):\n    if a:\n        print(\"1\")\n    else:\n        print(\"2\")\n    else:\n        print(\"3\")",
       {{2, body_fault("f", 2, err(ERR_SYNTAX, "else 重复（这个 if 已经有 else 了），请检查缩进")), 7}}},
      {"/def/(f):\n    for(2):\n        if a:\n            print(\"1\")\n            zz zz",
       {{2, body_fault("f", 2, unknown("zz zz")), 6}}},
      // An unindented "#" line under an empty head is a comment, not a body.
      {"/def/(f):\n\n#print(\"x\")",
       {{2,
         R"~(函数 f 函数体为空：第 4 行 "#print("x")" 行首 # 是 KIV 注释，不是函数体。函数体请写成：① 单行 /def/(a):#print("...") 或 ② 换行缩进 /def/(a):)~"
         "\n    print(\"...\")"},
        {2, kNoBody}}},
  };
  for (const FaultCase& k : cases) {
    SCOPED_TRACE(k.body);
    const ParseResult r = parse(program(k.body));
    EXPECT_FALSE(r.nodes);
    EXPECT_EQ(as_written(r.errors), k.want);
  }
}

// The probe looks at an unindented "#" line only; an indented one is a body
// statement, since the body text is "#"-joined anyway.
TEST(FunctionDef, IndentedHashLineIsABodyStatement) {
  const ParseResult r = parse(program("/def/(f):\n    #print(\"x\")"));
  ASSERT_TRUE(r.nodes);
  EXPECT_EQ(shape(*r.nodes), "FUNC_DEF:f[PRINT:x]");
}

TEST(FunctionCall, TopLevelCallsAndTheirDiagnostics) {
  const struct {
    std::string body;
    std::string want_shape;
    std::vector<Diagnostic> want_errors;
  } cases[] = {
      {"def f", "FUNC_CALL:f", {}},
      {"def f /a=1 # def g", "MULTI[FUNC_CALL:f,FUNC_CALL:g]", {}},
      {"def 1f", "", {{2, err(ERR_ARG, "def 1f（正确写法: def 名字 [/参数=值/参数=值]）")}}},
      {"def f(1)", "", {{2, err(ERR_ARG, "def 调用参数写错了: (1)（正确写法: def 名字 /参数=值/参数=值）")}}},
      {"def f /a=1/=2", "", {{2, err(ERR_ARG, "def 调用参数写错了: /=2（正确写法: def 名字 /参数=值/参数=值）")}}},
      {"deff", "", {{2, err(ERR_SIGNAL, "deff")}}},
      {"def", "", {{2, err(ERR_SIGNAL, "def")}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.body);
    const ParseResult r = parse(program(k.body));
    EXPECT_EQ(r.nodes ? shape(*r.nodes) : "", k.want_shape);
    EXPECT_EQ(as_written(r.errors), k.want_errors);
  }
}

// A "#"-joined line whose pieces all parse is one statement; one bad piece
// sends the whole line back to the table, where the top-level forms apply.
TEST(JoinedLine, AllPiecesOrTheWholeLine) {
  const ProgramCase cases[] = {
      {"a = 1 # b = 2 # print(str b)", "MULTI[ASSIGN:a,ASSIGN:b,PRINT]"},
      {"open key # def f", "MULTI[OPEN_KEY,FUNC_CALL:f]"},
      {"a = 1 #  # ", "ASSIGN:a"},
      {R"(a = 1 # /bot/b/txt/"x")", "ASSIGN:a"},
      {R"(print("a#b"))", "PRINT:a#b"},
  };
  for (const ProgramCase& k : cases) {
    SCOPED_TRACE(k.body);
    const ParseResult r = parse(program(k.body));
    ASSERT_TRUE(r.nodes) << (r.errors.empty() ? "" : r.errors[0].message);
    EXPECT_EQ(shape(*r.nodes), k.want_shape);
  }
}

}  // namespace
}  // namespace kiv
