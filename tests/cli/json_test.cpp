// kiv-run --json: one JSON object whose keys are always present, with
// the records of the run and of the requested clicks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "process.h"

namespace kiv::test {
namespace {

using nlohmann::json;

// One run of kiv-run --json: the program text, what is fed to it, and what the report must hold. A
// row pins just the parts it names in `expect`, so a change elsewhere in the report can pass that
// row unnoticed.
struct JsonCase {
  const char* name;
  const char* program;
  // Passed on as one --click pair per entry, in this order. A name may repeat: {"b", "b"} presses
  // the same button twice, and the second click sees the state the first one left.
  std::vector<std::string> clicks;
  // The whole of standard input. With "" the process reads end of file at once.
  const char* input;
  // 1 when the program fails to parse or stops on a runtime error. A click handler that fails
  // leaves it at 0, because the run before the click had succeeded.
  int exit_code;
  // Numbers in a pointer index arrays, so /errors/0/0 is the line of the first error and
  // /errors/0/1 its text. The value is compared with the whole subtree found there: a row naming
  // /buttons also fails on an extra button or an extra field, while /buttons/0/x looks at one
  // number.
  std::vector<std::pair<const char*, json>> expect;  // JSON pointer, value
};

// A braced list whose elements are all pairs starting with a string becomes a JSON object, as
// here. Lists of [text, colour] pairs have that same shape, which is why the rows below wrap them
// in json::array; without it {{"红", 31}, {"白", nullptr}} would turn into an object with two keys.
const json kBall = {{"name", "ball"}, {"x", 10}, {"y", 20}, {"smooth", true}, {"duration", 2.0}};

// Parse errors carry their line in the pair and leave /error_line null; runtime errors carry -1
// there and put the line in /error_line. In the clicks row, the handler adds a button at each
// press, so after two presses the list is b, quiet, extra, extra, and n has gone from 0 to "2".
// The smooth moves there leave b's own x at 0, whereas the instant move in the moves row changes
// the record to 5. Smooth targets are limited as well: x=-999 is reported as -240.
const JsonCase kCases[] = {
    {"a program that fails the entry line still has every key; clicks do not run",
     "print(\"x\")\n",
     {"b"},
     "",
     1,
     {{"/errors", json::array({{1, "Genesis not found. 找不到创世纪（起源）。 第 1 行必须写 /being/ 作为程序入口"}})},
      {"/error_body_lines", json::array({nullptr})},
      {"/output", json::array()},
      {"/buttons", json::array()},
      {"/moves", json::array()},
      {"/popups", json::array()},
      {"/env", json::object()},
      {"/error_line", nullptr},
      {"/hints", json::array()},
      {"/clicks", json::array()}}},
    {"hints are [line, text] pairs; the errors keep their catalogued text",
     "/being/\nscore = 1\nprint(str scroe)\n",
     {},
     "",
     1,
     {{"/errors", json::array({{-1, "Entity missing. 实体缺失（找不到这东西）。 变量 'scroe' 未定义"}})},
      {"/hints", json::array({{3, "没有叫 scroe 的变量，是不是想写 score？改成：print(str score)"}})}}},
    {"output entries carry their colour or null",
     "/being/\nprint(\"红\")c=31\nprint(\"白\")\n",
     {},
     "",
     0,
     {{"/output", json::array({{"红", 31}, {"白", nullptr}})}, {"/errors", json::array()}}},
    {"a runtime error keeps the output before it",
     "/being/\nprint(\"a\")\nprint(\"b\")\nprint(c)\n",
     {"b"},
     "",
     1,
     {{"/output", json::array({{"a", nullptr}, {"b", nullptr}})},
      {"/errors", json::array({{-1, "Entity missing. 实体缺失（找不到这东西）。 变量 'c' 未定义"}})},
      {"/error_line", 4},
      {"/clicks", json::array()}}},
    {"a runtime error in a function body names the body's line",
     "/being/\n/def/(f)\n    print(\"a\")\n    print(c)\ndef f\n",
     {},
     "",
     1,
     {{"/errors/0/0", -1}, {"/error_body_lines", json::array({nullptr})}, {"/error_line", 4}}},
    {"a parse fault in a function body stays at the /def/ line and names its own line apart",
     "/being/\nprint(\"top\")\n/def/(f):\n    print(\"a\")\n    for x\ndef f\n",
     {},
     "",
     1,
     {{"/errors/0/0", 3},
      {"/errors/0/1",
       "Argument error. 参数错误（给多了或给少了）。 函数 f 的函数体第 3 行有错: Syntax noise detected. "
       "检测到语法噪音（多余的符号）。 for x（计次循环要写括号: for(次数):，条件循环: for 条件:）"},
      {"/error_body_lines", json::array({5})},
      {"/error_line", nullptr}}},
    {"env holds the program's values as literal forms, without names beginning with _",
     "/being/\nn = 3\nd = 3.0\ns = \"a\"\nl = [1, \"x\"]\n_secret = 1\n/def/(keep)/v/p\n    g = p\ndef keep /p=1=1\n",
     {},
     "",
     0,
     {{"/env", {{"ver", "'0.9'"}, {"n", "3"}, {"d", "3.0"}, {"s", "'a'"}, {"l", "[1, 'x']"}, {"g", "True"}}}}},
    {"buttons and items with every field",
     "/being/\n/bot/hello/txt/\"你好\"/c=31/x=10/y=-20\n/p/box/txt/score/img=\"pics/a.png\"\n/h/box/h/\n",
     {},
     "",
     0,
     {{"/buttons", json::array({{{"name", "hello"},
                                 {"text", "你好"},
                                 {"text_kind", "lit"},
                                 {"x", 10},
                                 {"y", -20},
                                 {"color", 31},
                                 {"image", nullptr},
                                 {"hidden", false},
                                 {"clickable", true}},
                                {{"name", "box"},
                                 {"text", "score"},
                                 {"text_kind", "var"},
                                 {"x", 0},
                                 {"y", 0},
                                 {"color", 32},
                                 {"image", "pics/a.png"},
                                 {"hidden", true},
                                 {"clickable", false}}})}}},
    {"moves: duration only after a wait; instant moves change the record",
     "/being/\nimport sm\n/p/ball/txt/\"o\"\nsm:/m/ball/x=10/y=20\nwait(2)\nsm:/m/ball/x=-999/y=0\n/m/ball/x=5/y=6\n",
     {},
     "",
     0,
     {{"/moves", json::array({kBall, {{"name", "ball"}, {"x", -240}, {"y", 0}, {"smooth", true}}})},
      {"/buttons/0/x", 5},
      {"/buttons/0/y", 6}}},
    {"popups: open with the whole description, die alone, optional fields only when set",
     "/being/\nimport pop\n{pop}\n<ti>标题<ti>\n<txt>一<txt><txt2>二<txt2>\n<h>关<L>开<b>\n"
     "<bot>好<bot><cil>你好呀<cil>\n/h=200/a=400\n{pop}\n<pop>die<pop>\n{pop}<cil>默认<cil><ti>简单<ti>{pop}\n",
     {},
     "",
     0,
     {{"/popups",
       json::array({{{"action", "open"},
                     {"spec",
                      {{"title", "标题"},
                       {"lines", json::array({{{"text", "一"}, {"kind", "txt"}}, {{"text", "二"}, {"kind", "txt2"}}})},
                       {"buttons", json::array({{{"text", "好"}, {"click", "你好呀"}}})},
                       {"height", 200},
                       {"width", 400},
                       {"max", 9},
                       {"toggle", {{"hide", "关"}, {"show", "开"}}}}}},
                    {{"action", "die"}},
                    {{"action", "open"},
                     {"spec",
                      {{"title", "简单"},
                       {"lines", json::array()},
                       {"buttons", json::array()},
                       {"max", 9},
                       {"click_default", "默认"}}}}})}}},
    {"clicks run in order against the kept state; names without a handler say so",
     "/being/\nimport sm\nn = 0\n/bot/b/txt/\"点\"\n    n = n + 1\n    print(\"第 \" and n and \" 次\")\n"
     "    sm:/m/b/x=50/y=0\n    /bot/extra/txt/\"新\"\n/p/quiet/txt/\"静\"\n",
     {"b", "b", "quiet", "nobody"},
     "",
     0,
     {{"/clicks", json::array({{{"name", "b"},
                                {"output", json::array({{"第 1 次", nullptr}})},
                                {"error", nullptr},
                                {"moves", json::array({{{"name", "b"}, {"x", 50}, {"y", 0}, {"smooth", true}}})}},
                               {{"name", "b"},
                                {"output", json::array({{"第 2 次", nullptr}})},
                                {"error", nullptr},
                                {"moves", json::array({{{"name", "b"}, {"x", 50}, {"y", 0}, {"smooth", true}}})}},
                               {{"name", "quiet"}, {"no_handler", true}},
                               {{"name", "nobody"}, {"no_handler", true}}})},
      {"/env/n", "2"},
      {"/buttons/0/x", 0},
      {"/buttons/2/name", "extra"},
      {"/buttons/3/name", "extra"}}},
    {"a failing click handler reports its message; the run itself succeeded",
     "/being/\n/bot/b/txt/\"x\"\n    print(nope)\n",
     {"b"},
     "",
     0,
     {{"/clicks/0/error", "Entity missing. 实体缺失（找不到这东西）。 变量 'nope' 未定义"},
      {"/clicks/0/error_line", 3},
      {"/error_line", nullptr},
      {"/clicks/0/output", json::array()}}},
    {"input is read from standard input",
     "/being/\na = input(\"名字？\")\nprint(a)\n",
     {},
     "小明\n",
     0,
     {{"/output", json::array({{"小明", nullptr}})}, {"/env/a", "'小明'"}}},
    {"expressions the editor warns about are accepted and fail only when their line runs",
     "/being/\nimport kiv-if\nprint(\"a\")\n/def/(f)/v/a\n    print(str a)\nif 1 = 2:\n    b = 1 +\n"
     "    d = [1, , 2]\nprint(\"b\")\nif \"abc\" > 3:\n    print(\"x\")\ndef f /a=3 & 4\n",
     {},
     "",
     1,
     {{"/output", json::array({{"a", nullptr}, {"b", nullptr}})},
      {"/errors", json::array({{-1, "比较 \"abc\" > 3 需要数字（当前 \"abc\"='abc', 右=3）"}})},
      {"/error_line", 10},
      {"/hints", json::array()}}},
};

TEST(CliJson, ReportsTheRunAsOneObject) {
  for (const JsonCase& c : kCases) {
    // Adds the row's name to each failure below, since the line number is the same for all rows.
    SCOPED_TRACE(c.name);
    // Made anew for each row and removed at the end of the round. That is late enough, because
    // run_kiv_run returns only after the process has ended.
    ScratchDir dir;
    std::vector<std::string> args{"--json"};
    for (const std::string& n : c.clicks) args.insert(args.end(), {"--click", n});
    // The program's path comes last, after all the options.
    args.push_back(dir.write("p.ikv", c.program));
    Finished f = run_kiv_run(args, c.input);
    EXPECT_EQ(f.exit_code, c.exit_code);
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, so
    // the check below can print the raw output.
    json j = json::parse(f.out, nullptr, false);
    // A failed ASSERT leaves the whole test function, so the rows after this one do not run.
    ASSERT_FALSE(j.is_discarded()) << f.out;
    // Checked for every row, including those whose program never starts: a reader of the report
    // may rely on these keys being there even when their value is null or empty.
    for (const char* key :
         {"output", "errors", "error_body_lines", "error_line", "buttons", "moves", "popups", "env", "clicks"})
      EXPECT_TRUE(j.contains(key)) << key;
    for (const auto& [pointer, value] : c.expect) {
      // The text must be empty or start with a slash; the constructor throws on anything else.
      json::json_pointer p(pointer);
      // Has to come before at(), which throws when the pointer leads nowhere. A key that is
      // present with the value null passes here and is then compared as null.
      ASSERT_TRUE(j.contains(p)) << pointer << " in " << f.out;
      // Numbers compare by value across integer and floating types, so a duration of 2.0 would
      // equal a reported 2.
      EXPECT_EQ(j.at(p), value) << pointer;
    }
  }
}

// Keeps standard output fit for a program that reads it as JSON: a prompt mixed into it would
// spoil the object.
TEST(CliJson, PromptsGoToStandardErrorAndStandardOutputIsOnlyTheObject) {
  ScratchDir dir;
  Finished f = run_kiv_run({"--json", dir.write("p.ikv", "/being/\na = input(\"名字？\")\nprint(\"x\")\n")}, "小明\n");
  // The exact text of the prompt: no line break after it, and nothing else on standard error.
  EXPECT_EQ(f.err, "名字？");
  // back() on an empty string is undefined, hence the ASSERT.
  ASSERT_FALSE(f.out.empty());
  EXPECT_EQ(f.out.back(), '\n');
  // The first line break must also be the last byte. An object printed over several lines would
  // have an earlier one, and output without a break gives npos, which fails too.
  EXPECT_EQ(f.out.find('\n'), f.out.size() - 1) << "one line";
  EXPECT_FALSE(json::parse(f.out, nullptr, false).is_discarded());
}

// The JSON parser refuses strings that are not valid UTF-8, so bytes copied unchanged from the
// input into the report would make the whole object unreadable.
TEST(CliJson, MalformedUtf8TypedAtAPromptDoesNotBreakTheReport) {
  ScratchDir dir;
  // Neither 0xFF nor 0xFE can occur anywhere in UTF-8, so both bytes are bad on their own.
  Finished f = run_kiv_run({"--json", dir.write("p.ikv", "/being/\na = input(\"?\")\nprint(a)\n")}, "\xff\xfe\n");
  EXPECT_EQ(f.exit_code, 0);
  json j = json::parse(f.out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << f.out;
  // EF BF BD is U+FFFD, the replacement character. Two bad bytes give two of them: each is
  // replaced separately, not the run as a whole.
  EXPECT_EQ(j.at("/output/0/0"_json_pointer), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kiv::test
