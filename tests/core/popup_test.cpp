// The popup block grammar: a block's text becomes the expected description,
// or exactly the expected message.
#include <gtest/gtest.h>

#include <string>

#include "core/model/errors.h"
#include "core/model/records.h"
#include "core/parser/popup.h"

namespace kiv {
namespace {

// A description as one line: title, lines and buttons always; the rest only
// when it differs from the defaults.
std::string summary(const PopupSpec& s) {
  std::string out = "ti=" + s.title + " lines=[";
  for (const PopupLine& l : *s.lines) out += (out.back() == '[' ? "" : ",") + l.kind + ":" + l.text;
  out += "] bots=[";
  for (const PopupButton& b : *s.buttons)
    out += (out.back() == '[' ? "" : ",") + b.text + (b.click ? ">" + *b.click : "");
  out += "]";
  if (s.height || s.width)
    out += " size=" + std::to_string(s.height.value_or(-1)) + "x" + std::to_string(s.width.value_or(-1));
  if (s.max != 9) out += " max=" + std::to_string(s.max);
  if (s.toggle) out += " toggle=" + s.toggle->hide + "/" + s.toggle->show;
  if (s.click_default) out += " cil=" + *s.click_default;
  return out;
}

struct SpecCase {
  std::string block;
  std::string spec;
};

class PopupSpecOf : public ::testing::TestWithParam<SpecCase> {};

TEST_P(PopupSpecOf, BlockGivesDescription) {
  const SpecCase& tc = GetParam();
  FormResult r = parse_popup(tc.block, 5);
  ASSERT_TRUE(r.node) << tc.block << ": " << r.error.value_or("(neither)");
  EXPECT_EQ(r.node->type(), "POPUP");
  EXPECT_EQ(r.node->line, 5);
  ASSERT_TRUE(r.node->spec());
  EXPECT_EQ(summary(*r.node->spec()), tc.spec) << tc.block;
}

INSTANTIATE_TEST_SUITE_P(
    Elements, PopupSpecOf,
    ::testing::Values(SpecCase{"{pop}<ti>你好<ti>{pop}", "ti=你好 lines=[] bots=[]"},
                      SpecCase{"  {pop} <ti>a<ti><ti> b <ti> {pop}  ", "ti=b lines=[] bots=[]"},
                      SpecCase{"{pop}<txt>一<txt><txt2>二<txt2>{pop}", "ti= lines=[txt:一,txt2:二] bots=[]"},
                      // Closing tags, attributes, and a tag left open up to the end.
                      SpecCase{"{pop}<ti>标题</ti><txt size=2> 正文 </txt><txt>尾{pop}",
                               "ti=标题 lines=[txt:正文,txt:尾] bots=[]"},
                      // <br> is no tag, so it stays in the value; text outside tags is dropped.
                      SpecCase{"{pop}前<txt>a<br>b<txt>中<b>x<b>后{pop}", "ti= lines=[txt:a<br>b] bots=[]"},
                      // Values keep inner line breaks of a block written over several lines.
                      SpecCase{"{pop}<txt>一\n二<txt>\n<txt2>三<txt2>{pop}", "ti= lines=[txt:一\n二,txt2:三] bots=[]"},
                      // An unknown tag name is no tag: <txtx> does not end the txt value.
                      SpecCase{"{pop}<txt>a<txtx>b<txt>{pop}", "ti= lines=[txt:a<txtx>b] bots=[]"}));

INSTANTIATE_TEST_SUITE_P(
    SizeAndLimit, PopupSpecOf,
    ::testing::Values(SpecCase{"{pop}<ti>A<ti>/h=200/a=400{pop}", "ti=A lines=[] bots=[] size=200x400"},
                      SpecCase{"{pop}<txt>x/h = 30 /a= 40y<txt>{pop}", "ti= lines=[txt:xy] bots=[] size=30x40"},
                      SpecCase{"{pop}/h=１２/a=3{pop}", "ti= lines=[] bots=[] size=12x3"},
                      SpecCase{"{pop}<txt>最大 3 人<txt>{pop}", "ti= lines=[txt:人] bots=[] max=3"},
                      SpecCase{"{pop}最大1<txt>最大 0<txt>{pop}", "ti= lines=[txt:最大 0] bots=[] max=1"}));

INSTANTIATE_TEST_SUITE_P(
    ButtonsAndToggle, PopupSpecOf,
    ::testing::Values(SpecCase{"{pop}<bot>好<bot><cil>你好呀<cil>{pop}", "ti= lines=[] bots=[好>你好呀]"},
                      SpecCase{"{pop}<bot>好<bot><cil><txt> 你好呀 <txt><cil>{pop}", "ti= lines=[] bots=[好>你好呀]"},
                      SpecCase{"{pop}<bot>好<bot><cil>一<cil><cil>二<cil><bot>不<bot>{pop}",
                               "ti= lines=[] bots=[好>二,不]"},
                      // Before any button a click text only sets the default, once.
                      SpecCase{"{pop}<cil>先<cil><cil>再<cil><bot>好<bot>{pop}", "ti= lines=[] bots=[好] cil=先"},
                      SpecCase{"{pop}<h>关<L>开<b>{pop}", "ti= lines=[] bots=[] toggle=关/开"},
                      SpecCase{"{pop}<txt>上<txt><h> <txt>关<txt> <L><txt>开<txt><b><txt>下<txt>{pop}",
                               "ti= lines=[txt:上,txt:下] bots=[] toggle=关/开"},
                      // A toggle spread over lines is no toggle, and no error; its open <h>
                      // swallows the rest of the block.
                      SpecCase{"{pop}<ti>T<ti><h>关\n<L>开<b><txt>x<txt>{pop}", "ti=T lines=[] bots=[]"}));

struct ErrorCase {
  std::string block;
  std::string detail;  // after the ERR_SYNTAX pair
};

class PopupError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PopupError, BlockGivesMessage) {
  const ErrorCase& tc = GetParam();
  FormResult r = parse_popup(tc.block, 5);
  EXPECT_FALSE(r.node);
  EXPECT_EQ(r.error, err(ERR_SYNTAX, tc.detail)) << tc.block;
}

const std::string kEmpty = "弹窗块不能为空（正确写法: {pop}<ti>标题<ti><txt>内容<txt>{pop}）";
const std::string kPair = "弹窗尺寸要成对写（/h=高/a=宽，例: /h=300/a=240）";

INSTANTIATE_TEST_SUITE_P(
    Faults, PopupError,
    ::testing::Values(
        ErrorCase{"{pop}", kEmpty}, ErrorCase{"{pop}{pop}", kEmpty}, ErrorCase{"{pop} \n　{pop}", kEmpty},
        ErrorCase{"{pop}/a=400/h=200{pop}", kPair}, ErrorCase{"{pop}<ti>A<ti>/h=300{pop}", kPair},
        ErrorCase{"{pop}/a = 1{pop}", kPair},
        ErrorCase{"{pop}/h=0/a=100{pop}", "弹窗尺寸必须是正数（/h=高/a=宽，例: /h=300/a=240，你写的是 /h=0/a=100）"},
        ErrorCase{"{pop}/h=007/a=-5{pop}", "弹窗尺寸必须是正数（/h=高/a=宽，例: /h=300/a=240，你写的是 /h=7/a=-5）"},
        ErrorCase{"{pop}<txt>最大 00<txt>{pop}", "弹窗最大元素数必须 ≥1（你写的是 最大00）"}));

TEST(PopupNeither, TextThatIsNoBlock) {
  for (const char* t : {"", "{pop}<ti>A<ti>", "<ti>A<ti>{pop}", "x{pop}{pop}", "{pop}pop}"})
    EXPECT_FALSE(parse_popup(t, 1).matched()) << t;
}

TEST(PopupNextTag, FindsValueBoundsAndResumePoint) {
  const std::string body = "x<txt2 k>ab</txt2>y<bot>c";
  auto t = pop_next_tag(body, 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "txt2");
  EXPECT_EQ(body.substr(t->value_start, t->value_end - t->value_start), "ab");
  EXPECT_EQ(body.substr(t->resume), "y<bot>c");

  auto open_to_end = pop_next_tag(body, t->resume);
  ASSERT_TRUE(open_to_end);
  EXPECT_EQ(open_to_end->name, "bot");
  EXPECT_EQ(open_to_end->value_end, body.size());
  EXPECT_EQ(open_to_end->resume, body.size());

  EXPECT_FALSE(pop_next_tag(body, open_to_end->resume));
  EXPECT_FALSE(pop_next_tag("<br>text</b>", 0));
  EXPECT_FALSE(pop_next_tag("<ti>", 99));
}

}  // namespace
}  // namespace kiv
