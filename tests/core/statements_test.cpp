// The core statement forms, each driven through parse() as a one-statement
// program: what a line becomes, or the exact diagnostic it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "core/parser/regex.h"
#include "core/parser/statement_rules.h"
#include "tests/core/driver_outcome.h"
#include "tests/core/statement_ctx.h"

namespace kiv {

// GoogleTest finds this printer by argument-dependent lookup when a comparison of concat parts
// fails. It therefore stands in kiv itself: that lookup ignores the using-directive of an unnamed
// namespace, so inside the one below it would not be found.
void PrintTo(const ConcatPart& p, std::ostream* os) { *os << (p.is_ref ? "ref " : "lit ") << p.text; }

namespace {

using testing::at;
using testing::statement_outcome;

struct Case {
  std::string prelude;  // whole lines before the statement
  std::string stmt;
  // Either the node described as text or the diagnostic built by at(line, err(...)), so one string
  // comparison covers both outcomes.
  std::string expected;
};

// EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed prelude and statement
// tell which row failed.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(statement_outcome(c.prelude, c.stmt), c.expected) << c.prelude << c.stmt;
}

// The diagnostic repeats the raw line, double spaces and letter case included, so callers pass
// exactly the text they put in the statement.
std::string unrecognised(int line, const std::string& raw) { return at(line, err(ERR_SIGNAL, raw)); }

// The colour accepts full-width digits (３５ gives 35) and saturates, so a 30-digit number becomes
// 9223372036854775807, the largest signed 64-bit value. The word "and" splits nothing inside a
// name or a fully quoted text: band stays one reference. What is neither quoted text nor a name
// may still pass as an expression, as 'abc' does, while "a and" with nothing after it is refused.
TEST(Statements, PrintForms) {
  check({
      {"", R"(print("你好")c=32)", R"(PRINT_C text="你好" color=32)"},
      {"", R"(print ( "a b" ) c = 99)", R"(PRINT_C text="a b" color=99)"},
      {"", R"(print("a")c=３５)", R"(PRINT_C text="a" color=35)"},
      {"", R"(print("a")c=123456789012345678901234567890)", R"(PRINT_C text="a" color=9223372036854775807)"},
      {"", R"(print(""))", R"(PRINT text="")"},
      {"", R"(print("a and b"))", R"(PRINT text="a and b")"},
      {"", "print(str a)", R"(PRINT ref="a" str_mode=true)"},
      {"", "print( str  _a1 )c=31", R"(PRINT_C ref="_a1" str_mode=true color=31)"},
      {"", "print(int 2 a)", R"(PRINT ref="a" list_index=2)"},
      {"", "print(int ０ a) c=33", R"(PRINT_C ref="a" list_index=0 color=33)"},
      {"", "print(a)", R"(PRINT ref="a" str_mode=false)"},
      {"", "print(band)", R"(PRINT ref="band" str_mode=false)"},
      // Not print forms: they end as unrecognised lines.
      {"", R"(print("a")C=31)", unrecognised(2, R"(print("a")C=31)")},
      {"", "print('abc')", R"(PRINT str_mode=false expr="'abc'")"},
      {"", "print(str a[0] + 1)c=31", R"(PRINT_C str_mode=true color=31 expr="a[0] + 1")"},
      {"", "print(hello world)", unrecognised(2, "print(hello world)")},
      {"", "print(int -1 a)", unrecognised(2, "print(int -1 a)")},
      {"", "Print(a)", unrecognised(2, "Print(a)")},
      {"", "print(a and)", unrecognised(2, "print(a and)")},
      {"", R"(print("rock and roll" and x))", R"(PRINT concat=[lit"rock and roll" ref"x"])"},
  });
}

// Quoted pieces lose their quotes and become lit, names become ref, in source order. The closing
// parenthesis inside "(x)" must not end the call, or the colour 31 after the real end would be
// lost.
TEST(Statements, ConcatenatingPrint) {
  check({
      {"", "print('a' and b)", R"(PRINT concat=[lit"a" ref"b"])"},
      {"", R"(print( "分数: " and score ) c=32)", R"(PRINT_C concat=[lit"分数: " ref"score"] color=32)"},
      {"", "print(a and b and c)", R"(PRINT concat=[ref"a" ref"b" ref"c"])"},
      // The colour suffix belongs to the last closing parenthesis only.
      {"", R"x(print("(x)" and y)c=31)x", R"x(PRINT_C concat=[lit"(x)" ref"y"] color=31)x"},
  });
}

// Three forms are matched without running their pattern as a whole, which
// would take quadratic time on long lines (see core_statements.cpp); the patterns
// themselves are the oracles here.
std::string concat_by_pattern(const std::string& line) {
  // The group is lazy but the pattern is anchored at the end, so it grows until a closing
  // parenthesis is followed by nothing but an optional colour. For "print(a and b))" it therefore
  // captures "a and b)", and the stray parenthesis is left for parse_concat_parts to judge.
  static const Regex pattern(R"(^print\s*\(\s*(.+?)\s*\)(?:\s*c\s*=\s*(\d+))?\s*$)");
  Match m;
  if (!pattern.match(line, &m)) return "none";
  // Matching the pattern is only half of the decision: "print()" fails above, while a captured
  // text that does not split into valid parts fails here. Both must read as "none", because the
  // form reports no node in either case.
  const auto parts = parse_concat_parts(m.group(1));
  if (!parts) return "none";
  // The form yields the colour as a number, so full-width digits are turned into ASCII first;
  // otherwise "c = ３" would compare as different text from 3.
  return std::to_string(parts->size()) + " parts" + (m.has(2) ? " c=" + text::ascii_digits(m.group(2)) : "");
}

// Gives the same text as concat_by_pattern, for example "2 parts c=3", so the two can be compared
// directly. The line number in the context does not enter the result.
std::string concat_by_form(const std::string& line) {
  const FormResult r = form_print_concat(line, testing::on_line(2));
  if (!r.node) return "none";
  return std::to_string(r.node->concat()->size()) + " parts" +
         (r.node->color() ? " c=" + std::to_string(*r.node->color()) : "");
}

// The brackets make surrounding spaces visible and keep a condition of one blank, "[ ]", apart
// from "none".
std::string condition_by_pattern(const Regex& pattern, const std::string& line) {
  Match m;
  return pattern.match(line, &m) ? "[" + m.str(1) + "]" : "none";
}

std::string condition_by_form(const FormResult& r) {
  if (!r.node) return "none";
  return "[" + *r.node->condition() + "]";
}

// No expected values are written down: the form and the pattern get the same line and must give
// the same answer, so a form that accepts too much fails just like one that accepts too little.
// When a form's syntax changes, its pattern here has to change with it.
TEST(Statements, LinearMatchersAgreeWithTheirPatterns) {
  // Mostly near misses around the closing parenthesis, the blanks and the colour suffix. In the
  // last one the pattern cannot stop at the parenthesis after x, because a quote follows c=1; it
  // goes on to the final one and takes c=2.
  const std::vector<std::string> prints = {
      "print(a and b)",
      "print( a and b )c=3",
      "print(a and b) c = ３ ",
      "print(a and b)c=3)",
      "print((a) and b)",
      "print(a and b))",
      R"x(print("a)" and b))x",
      "print(a and\nb)",
      "print(a and b\n)",
      "print(a and b)\n",
      "print(\xE3\x80\x80"
      "a and b\xE3\x80\x80)",
      "print(a and b)c=",
      "print(a and b)C=1",
      "print(a and b) x",
      "print()",
      "print(   )",
      "print())",
      "print(and)",
      "print(a and ) and b)",
      "print(a and b)c=1 c=2",
      "print\t( a and b)",
      "printer(a and b)",
      "print(a and b",
      "print(\"and\" and 'x) c=1')c=2",
  };
  for (const std::string& line : prints) EXPECT_EQ(concat_by_form(line), concat_by_pattern(line)) << line;

  // The greedy group runs to the last colon that has only blanks after it, so "if  a:b: " gives
  // "a:b". Blanks before that colon stay in the condition.
  static const Regex if_pattern(R"(^if\s+(.+):\s*$)");
  static const Regex for_pattern(R"(^for\s+(.+):\s*$)");
  // The shortest tails test how the blanks are shared out. In "if  :" the pattern gives one blank
  // to the separator and one to the condition, giving "[ ]", whereas "if :" has no character left
  // for the condition and gives "none".
  const std::vector<std::string> heads = {
      "a:",   " a:",    " a :",   "  a:b: ", " a:b:c", "  :", " :", "\t\t:",          " \n:",
      "\n :", "  \n :", " a\nb:", " a:\n",   " a: x",  " a",  ":",  " \xE3\x80\x80:", "\xE3\x80\x80\xE3\x80\x80:",
      " 3 :", " 中:",
  };
  for (const std::string& rest : heads) {
    const std::string if_line = "if" + rest;
    EXPECT_EQ(condition_by_form(form_if(if_line, testing::on_line(2))), condition_by_pattern(if_pattern, if_line))
        << if_line;
    const std::string for_line = "for" + rest;
    const FormResult r = form_for_c(for_line, testing::on_line(2));
    // A bare number is a case where form and pattern differ on purpose: the pattern reads "for 3
    // :" as the condition "3 ", but the form answers with the hint to write for(3). Lines with
    // such an error are left out of the comparison.
    if (!r.error) {
      EXPECT_EQ(condition_by_form(r), condition_by_pattern(for_pattern, for_line)) << for_line;
    }
  }
}

// The glued text need not be a valid statement: 按钮 gets the same hint. The second row has no
// import sm, yet the syntax hint is expected rather than the import message, so this check has to
// win over the sm gate.
TEST(Statements, PrintGluedToAnotherStatement) {
  const std::string hint = "（KIV 一行只能写一条语句，请把 print 和后面的语句分行写）";
  check({
      {"", R"(print("x")/m/b/x=1/y=1)", at(2, err(ERR_SYNTAX, R"(print("x")/m/b/x=1/y=1)" + hint))},
      {"", R"(print("x") sm:/m/b/x=1/y=1)", at(2, err(ERR_SYNTAX, R"(print("x") sm:/m/b/x=1/y=1)" + hint))},
      {"", R"(print("x")按钮)", at(2, err(ERR_SYNTAX, R"(print("x")按钮)" + hint))},
      // Only "print(" opens this check.
      {"", R"(print ("x")/m/b)", unrecognised(2, R"(print ("x")/m/b)")},
  });
}

TEST(Statements, ConcatParts) {
  struct Split {
    std::string text;
    // An empty optional means the text is no concatenation at all, which is different from a
    // concatenation holding an empty literal.
    std::optional<Concat> parts;
  };
  // Blanks around "and" are optional, so 'x'and'y' has two parts, and for the same reason "band"
  // is cut into "b" and an empty piece and refused. Each piece must be a text with matching quotes
  // or a single name; 中 may begin a name, a digit may not, hence 1中 fails.
  const std::vector<Split> cases = {
      {R"("分数: " and score)", Concat{{false, "分数: "}, {true, "score"}}},
      {"'x'and'y'", Concat{{false, "x"}, {false, "y"}}},
      // A lone quote is both its own ends and holds the empty text.
      {R"(a and ")", Concat{{true, "a"}, {false, ""}}},
      {"a and ''", Concat{{true, "a"}, {false, ""}}},
      {"band", std::nullopt},                // an empty piece after the split
      {R"("rock and roll")", std::nullopt},  // pieces are not whole quoted texts
      {"a and b + 1", std::nullopt},
      {R"("a' and b)", std::nullopt},
      {"a b", std::nullopt},
      {"中 and a", Concat{{true, "中"}, {true, "a"}}},
      {"1中 and a", std::nullopt},
  };
  for (const Split& c : cases) EXPECT_EQ(parse_concat_parts(c.text), c.parts) << c.text;
}

// A count in parentheses may drop the colon, a condition may not. Digits become a number,
// saturating at the signed 64-bit maximum; -1 is not digits alone, so it travels as text in
// count_ref. The condition ends at the last colon and keeps the blank before it, giving "a:b ".
// The hint for a bare count repeats the digits as typed, so ３ stays full-width.
TEST(Statements, Loops) {
  check({
      {"", "for(3)", "FOR_N count=3"},
      {"", "for ( 3 ) :", "FOR_N count=3"},
      {"", "for(１２):", "FOR_N count=12"},
      {"", "for(n):", R"(FOR_N count_ref="n")"},
      {"", "for(99999999999999999999)", "FOR_N count=9223372036854775807"},
      {"", "for x > 3:", R"(FOR_C condition="x > 3")"},
      {"", "for a:b :", R"(FOR_C condition="a:b ")"},
      {"", "for 3:", at(2, err(ERR_SYNTAX, "for 3:（计次循环要写括号，正确写法: for(3):）"))},
      {"", "for  ３ :", at(2, err(ERR_SYNTAX, "for  ３ :（计次循环要写括号，正确写法: for(３):）"))},
      {"", "for(3a):", unrecognised(2, "for(3a):")},
      {"", "for(-1):", R"(FOR_N count_ref="-1")"},
      {"", "for((k + 1) * 2):", R"x(FOR_N count_ref="(k + 1) * 2")x"},
      {"", "for (a > 3):", R"x(FOR_C condition="(a > 3)")x"},
      {"", "for x > 3", unrecognised(2, "for x > 3")},
  });
}

// The keyword is case-sensitive and needs a blank after it, which may be a tab; "if(a):" is
// refused. With "if a:" as prelude the tested line is number 3.
TEST(Statements, Branches) {
  check({
      {"", "if a == 1 :", R"(IF condition="a == 1 ")"},
      {"", "if a:b:", R"(IF condition="a:b")"},
      {"", "if\ta:", R"(IF condition="a")"},
      {"", "if(a):", unrecognised(2, "if(a):")},
      {"", "If a:", unrecognised(2, "If a:")},
      // Only "else:" itself is an else at top level.
      {"if a:\n", "else", unrecognised(3, "else")},
      {"if a:\n", "else :", unrecognised(3, "else :")},
  });
}

// An else leaves the finished tree (it is paired with its if), so the
// statement table itself is asked.
TEST(Statements, ElseRule) {
  for (const auto& [content, is_else] : std::vector<std::pair<std::string_view, bool>>{
           {"else:", true}, {"else", false}, {"else :", false}, {"Else:", false}, {"else:x", false}}) {
    const FormResult r = classify_statement(content, testing::on_line(5));
    EXPECT_EQ(r.node && r.node->type() == "ELSE", is_else) << content;
    if (is_else) {
      // The node takes its line from the context, since the text handed to the table carries no
      // position.
      EXPECT_EQ(r.node->line, 5);
    }
  }
  // Shows the pairing through the whole parser: an if and an else with empty branches are accepted
  // without a diagnostic.
  EXPECT_TRUE(parse("/being/\nif a:\nelse:\n").errors.empty());
}

// The gate fires only for the complete min/max form, so "n = bm/1" without a maximum falls through
// to the ordinary assignment and its name check, which refuses xy. Bounds stay text, so １０ is not
// converted as a print colour would be. The import word itself may be in capitals.
TEST(Statements, RandomNumbers) {
  const std::string gate = err(ERR_LIB, "随机数语法需要先 import bm（在上一行加 import bm）");
  check({
      {"", "n = bm/1/10", at(2, gate)},
      // The gate looks only upwards.
      {"", "n = bm/1/10\nimport bm", at(2, gate)},
      // No reserved-name check for the target; bounds stay texts as written.
      {"import bm\n", "x = bm/lo/hi", R"(BM_RAND name="x" lo="lo" hi="hi")"},
      {"import bm\n", "n=bm / 1 / １０", R"(BM_RAND name="n" lo="1" hi="１０")"},
      {"IMPORT BM\n", "n = bm/0/0", R"(BM_RAND name="n" lo="0" hi="0")"},
      // Not the exact form: an ordinary assignment.
      {"import bm\n", "n = bm/1", R"(ASSIGN name="n" value="bm/1")"},
      {"", "n = bm/-1/5", at(2, err(ERR_LIB, "随机数语法需要先 import bm（在上一行加 import bm）"))},
      {"import bm\n", "n = bm/-200/200", R"(BM_RAND name="n" lo="-200" hi="200")"},
      {"import bm\n", "xy = bm/1",
       at(3, err(ERR_SYNTAX, "'xy' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名"))},
      {"import bm\n", "bm/1/10", at(3, err(ERR_SYNTAX, "随机数写法是: 变量名 = bm/最小/最大（例: x = bm/1/10）"))},
  });
}

// The target name is not checked against the reserved words, so even print is accepted here.
// Single quotes do not make a prompt: that line falls through to an assignment holding the raw
// call.
TEST(Statements, Input) {
  check({
      {"", R"(name = input("你叫什么?"))", R"(INPUT name="name" prompt="你叫什么?")"},
      {"", R"(print=input( "" ))", R"(INPUT name="print" prompt="")"},
      {"", R"(x = input("?"))", R"(INPUT name="x" prompt="?")"},
      {"", "s = input('?')", R"x(ASSIGN name="s" value="input('?')")x"},
  });
}

// key is refused as an ordinary variable name but allowed as the target of <key>, so this form
// must be tried before the assignment. The two commands are exact text: a second blank or a
// capital letter makes them unrecognised.
TEST(Statements, Keyboard) {
  const std::string gate = err(ERR_LIB, "键盘检测需要先 import kiv-key（在上一行加 import kiv-key）");
  check({
      {"", "open key", at(2, gate)},
      {"", "die key", at(2, gate)},
      {"", "k = <key>", at(2, gate)},
      {"", "open key\nimport kiv-key", at(2, gate)},
      {"import kiv-key\n", "open key", "OPEN_KEY"},
      {"import kiv-key\n", "die key", "DIE_KEY"},
      {"import kiv-key\n", "k=<key>", R"(KEY_READ name="k")"},
      {"import kiv-key\n", "key = <key>", R"(KEY_READ name="key")"},
      {"import kiv-key\n", "open  key", unrecognised(3, "open  key")},
      {"import kiv-key\n", "Open key", unrecognised(3, "Open key")},
  });
}

// The keyword ignores case, unlike print. Plain decimals are converted at once: 400 nines exceed
// the range of a double and give inf, and a 1 after 400 zeros underflows to 0. Forms such as .5,
// 1. and -1 are not plain decimals and are kept as expressions, while "1 +" is no complete
// expression and is refused.
TEST(Statements, Wait) {
  check({
      {"", "WAIT(2)", "WAIT seconds=2"},
      {"", "wait( 0.5 )", "WAIT seconds=0.5"},
      {"", "Wait(１.５)", "WAIT seconds=1.5"},
      {"", "wait(" + std::string(400, '9') + ")", "WAIT seconds=inf"},
      {"", "wait(0." + std::string(400, '0') + "1)", "WAIT seconds=0"},
      {"", "wait(x)", R"(WAIT expr="x")"},
      {"", "wait(t / 2)", R"(WAIT expr="t / 2")"},
      {"", "wait(-1)", R"(WAIT expr="-1")"},
      {"", "wait(1 +)", unrecognised(2, "wait(1 +)")},
      {"", "wait(.5)", R"(WAIT expr=".5")"},
      {"", "wait(1.)", R"(WAIT expr="1.")"},
  });
}

// The line is cut at the first equals sign, so "a == 1" assigns "= 1" to a. The value is trimmed
// but not checked, and "1 +" passes here although wait refuses it. The name is checked without
// regard to case, and as a whole word: printer is fine, If and RETURN are not.
TEST(Statements, Assignment) {
  const auto coord = [](const std::string& n) {
    return at(2, err(ERR_SYNTAX, "'" + n + "' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名"));
  };
  const auto keyword = [](const std::string& n) {
    return at(2, err(ERR_SYNTAX, "'" + n + "' 是 KIV 关键词，不能当变量名"));
  };
  check({
      {"", "n = 5", R"(ASSIGN name="n" value="5")"},
      {"", "n=  a + 1  ", R"(ASSIGN name="n" value="a + 1")"},
      {"", R"(a = [1, "b"])", R"(ASSIGN name="a" value="[1, "b"]")"},
      {"", R"(s = "a" and y)", R"(ASSIGN name="s" concat=[lit"a" ref"y"])"},
      {"", R"(s = "rock and roll")", R"(ASSIGN name="s" value=""rock and roll"")"},
      {"", "a == 1", R"(ASSIGN name="a" value="= 1")"},
      {"", "n = 1 +", R"(ASSIGN name="n" value="1 +")"},
      {"", "printer = 3", R"(ASSIGN name="printer" value="3")"},
      {"", "xY = 3", coord("xY")},
      {"", "If = 3", keyword("If")},
      {"", "print = 3", keyword("print")},
      {"", "RETURN = 3", keyword("RETURN")},
      {"", "1st = 3", at(2, err(ERR_IDENTITY, "变量名 '1st' 不合法（名字须字母开头，只用字母和数字，禁用下划线）"))},
      {"", "1号 = 3", at(2, err(ERR_IDENTITY, "变量名 '1号' 不合法（名字须字母开头，只用字母和数字，禁用下划线）"))},
  });
}

// name_reserved returns the bare message without an error code, quoting the name in the caller's
// own spelling. A single x or y is allowed, only the pair xy is taken, and an empty name counts as
// not reserved.
TEST(Statements, ReservedNames) {
  for (const char* n : {"xy", "Xy"})
    EXPECT_EQ(name_reserved(n), "'" + std::string(n) + "' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名") << n;
  for (const char* n : {"if", "else", "for", "def", "die", "key", "open", "wait", "break", "input", "print", "import",
                        "return", "Print", "IMPORT"})
    EXPECT_EQ(name_reserved(n), "'" + std::string(n) + "' 是 KIV 关键词，不能当变量名") << n;
  for (const char* n : {"x", "y", "X", "printer", "x1", "_x", "xyz", "keys", ""})
    EXPECT_EQ(name_reserved(n), std::nullopt) << n;
}

// The inline parser builds on the forms alone: they must work without the
// driver, on the statement text they are given.
TEST(Statements, FormsStandAlone) {
  const FormResult bare = form_for_c("for 7:", testing::inside_line(9));
  EXPECT_EQ(bare.error, err(ERR_SYNTAX, "for 7:（计次循环要写括号，正确写法: for(7):）"));
  EXPECT_FALSE(bare.node);

  // Inside a line the value of the same text stays one raw string; on a line of its own the table
  // splits it into concat parts, as the Assignment test shows.
  const FormResult plain = form_assign(R"(s = "a" and y)", testing::inside_line(4));
  ASSERT_TRUE(plain.node);
  EXPECT_EQ(testing::describe(*plain.node), R"(ASSIGN name="s" value=""a" and y")");
  EXPECT_EQ(plain.node->line, 4);

  EXPECT_EQ(form_assign("xy = 1", testing::inside_line(4)).error,
            err(ERR_SYNTAX, "'xy' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名"));
  // A form that does not recognise its text must report no match rather than an error, so that the
  // table can go on to its next rule.
  EXPECT_FALSE(form_assign("if a:", testing::on_line(4)).matched());
  EXPECT_FALSE(form_key_read("k = <key> x", testing::inside_line(4)).matched());
  ASSERT_TRUE(form_print_concat("print(a and b)", testing::inside_line(6)).node);
  EXPECT_EQ(form_print_concat("print(a and b)", testing::inside_line(6)).node->line, 6);
}

}  // namespace
}  // namespace kiv
