// The message catalogue: learners, teachers' handouts and the tests of other
// layers quote these texts, so each builder must give them byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "core/model/diagnostic_format.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {
namespace {

// Compares the builders in msg with the complete texts they must give, then the faults attached to
// some of them, and last the forms in which a message is shown. A builder gives the bare detail;
// err puts the catalogue text of an error code in front; chinese_first and format_diagnostic
// rearrange that result for display. The three tests follow this order, so a changed detail fails
// in the first one, and a change in the wrapping or in the display fails further down.
TEST(Messages, BuildersGiveTheKnownTexts) {
  using msg::NameOf;
  // Builders that also carry a fault return it together with the text, so their rows take .text;
  // the others are compared as they are.
  const struct {
    std::string got, want;
  } cases[] = {
      {msg::INTERRUPTED, "用户中断 (Ctrl+C)"},
      {msg::UNKNOWN_ERROR, "未知错误"},
      {msg::runtime_error("x"), "运行时错误: x"},
      {msg::undefined_variable("zz").text, "变量 'zz' 未定义"},
      {msg::cannot_evaluate("a > 1").text, "无法求值: a > 1"},
      {msg::color_out_of_range(38), "色号 38 超出范围（可用 30-37）"},
      {msg::button_color_out_of_range(-1), "按钮色号 -1 超出范围（可用 30-37）"},
      {msg::needs_import("sm 滑动语法", "sm"), "sm 滑动语法需要先 import sm"},
      {msg::needs_import_above("读坐标 x(按钮)/y(按钮) ", "xym"),
       "读坐标 x(按钮)/y(按钮) 需要先 import xym（在上一行加 import xym）"},
      {msg::needs_import_before_line("botlight ", "botlight", 12),
       "botlight 需要先 import botlight（在第 12 行之前加一行 import botlight）"},
      {msg::bad_name(NameOf::Variable, "1a"), "变量名 '1a' 不合法（名字须字母开头，只用字母和数字，禁用下划线）"},
      {msg::bad_name(NameOf::Button, "9"), "按钮名 '9' 不合法（名字须字母开头，只用字母和数字，禁用下划线）"},
      {msg::bad_name(NameOf::Item, "_"), "物品名 '_' 不合法（名字须字母开头，只用字母和数字，禁用下划线）"},
      {msg::chinese_statement_word("打印 a"),
       "打印 a（KIV 的语句用英文的词开头，如 print、if、for；中文可以当名字，如 小球 = 1，也可以写在引号里当文字，如 "
       "print(\"你好\")）"},
      {msg::hide_unknown("q"), "找不到名为 'q' 的东西，无法隐藏"},
      {msg::show_unknown("q"), "找不到名为 'q' 的东西，无法显示"},
      {msg::hide_undeclared("q"), "找不到名为 'q' 的东西，无法隐藏（/h/ 只能隐藏已声明的按钮）"},
      {msg::show_undeclared("q"), "找不到名为 'q' 的东西，无法显示（/L/ 只能显示已声明的按钮）"},
      {msg::touch_undeclared("q"), "找不到名为 'q' 的东西，无法绑定触碰事件（/e/ 要写在按钮/物品声明之后）"},
      {msg::move_unknown_button("q"), "找不到名为 'q' 的按钮，无法移动"},
      {msg::move_unknown_object("q"), "找不到名为 'q' 的按钮/物品，无法移动"},
      {msg::unknown_button_attribute("z=").text, "无法识别的按钮属性: z=（可用 c= / x= / y= / img=）"},
      {msg::usage_hint("/L/b", "/L/名字/L/，L 必须大写"), "/L/b（正确写法: /L/名字/L/，L 必须大写）"},
      {msg::ELSE_WITHOUT_IF, "else 没有对应的 if"},
      {msg::popup_unpaired(), "弹窗块缺少结尾 {pop}（{pop} 和 {pop} 要成对出现）"},
      {msg::popup_without_end(), "弹窗块缺少结尾 {pop}（正确写法: {pop}<ti>标题<ti>...{pop}）"},
      {msg::random_form(), "随机数写法是: 变量名 = bm/最小/最大（例: x = bm/1/10）"},
      {msg::random_range_not_number(), "随机数范围必须是数字（例: x = bm/1/10）"},
      {msg::unrecognised_in_body("hello").text, "函数体语句无法识别: hello"},
      {msg::unrecognised_in_touch("hello").text, "触碰事件语句无法识别: hello"},
      {msg::undefined_function("go").text, "找不到自定义函数 'go'（请先 /def/ 定义它）"},
      {msg::unrecognised_button_text("1x").text, "按钮文字无法识别: 1x（应为 \"文字\" / str 变量 / 变量）"},
      {msg::RUN_STARTED, "⏳ 运行中..."},
      {msg::RUN_STILL_GOING, "⚠️ 程序还在运行中，请稍候"},
      {msg::RUN_STOPPED, "⏹ 已停止"},
      {msg::RUN_FAILED, "❌ 运行出错"},
      {msg::RUN_FINISHED, "✓ 程序运行完毕"},
      {msg::RUN_SUCCEEDED, "✅ 运行成功"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// The builders of the faults that code tells apart give the fault and its
// subject with the text; the rest of the text is not read.
TEST(Messages, BuildersGiveTheirFaults) {
  using K = FaultKind;
  const struct {
    // Holds the text and the fault together, so code can react to the kind and subject without
    // searching the message.
    Said got;
    K kind;
    std::string subject;
  } cases[] = {
      {msg::undefined_variable("zz"), K::UndefinedVariable, "zz"},
      {msg::undefined_function("go"), K::UndefinedFunction, "go"},
      {msg::cannot_evaluate("a > 1"), K::CannotEvaluate, "a > 1"},
      {msg::unknown_button_attribute("z="), K::Unrecognised, "z="},
      {msg::unrecognised_button_text("1x"), K::Unrecognised, "1x"},
      {msg::unrecognised_in_body("hello"), K::Unrecognised, "hello"},
      {msg::unrecognised_in_touch("hello"), K::Unrecognised, "hello"},
      {msg::unknown_statement("zz zz"), K::UnknownStatement, "zz zz"},
      {msg::library_refused("stars x", "写法: stars 数字", true), K::Unrecognised, "stars x"},
      {err(ERR_ENTITY, msg::undefined_variable("a1")), K::UndefinedVariable, "a1"},
  };
  // Kind and subject are compared as a pair. In the last row the message has been wrapped by err,
  // which must keep the fault it was given.
  for (const auto& c : cases) EXPECT_EQ(c.got.fault, (Fault{c.kind, c.subject})) << c.got.text;
  // Wrapping a builder's result gives the same text as wrapping the plain string.
  EXPECT_EQ(err(ERR_ENTITY, msg::undefined_variable("a1")).text, err(ERR_ENTITY, "变量 'a1' 未定义"));
  // With true the refused line comes first and the hint follows in brackets; with false the text
  // is the hint alone. The first form is the one whose fault is checked above, with "stars x" as
  // its subject.
  EXPECT_EQ(msg::library_refused("stars x", "写法", true).text, "stars x（写法）");
  EXPECT_EQ(msg::library_refused("stars x", "写法", false).text, "写法");
}

// The console and the editor put the Chinese first; messages without a
// catalogue pair are Chinese already.
TEST(Messages, ChineseComesFirst) {
  // A message that starts with a full catalogue pair is turned round: a short Chinese lead, the
  // detail, then the English in brackets. A runtime error gets the lead 运行出错 in place of the usual
  // one for ERR_SIGNAL, and its own prefix is dropped. With an empty detail the colon goes too.
  // English words without their Chinese half are not recognised as a pair, so "Entity missing. 别的"
  // comes back unchanged.
  const struct {
    std::string message, want;
  } cases[] = {
      {err(ERR_ENTITY, "变量 'scroe' 未定义"), "找不到这东西：变量 'scroe' 未定义 (Entity missing)"},
      {err(ERR_SIGNAL, "Print(\"a\")"), "看不懂这一行：Print(\"a\") (Signal unknown)"},
      {err(ERR_SIGNAL, msg::runtime_error("嵌套太深")), "运行出错：嵌套太深 (Signal unknown)"},
      {err(ERR_LIB, ""), "少了 import (Library missing)"},
      {"变量 '小明' 未定义", "变量 '小明' 未定义"},
      {"Entity missing. 别的", "Entity missing. 别的"},
  };
  for (const auto& c : cases) EXPECT_EQ(chinese_first(c.message), c.want) << c.message;
  // The line prefix goes in front of the rearranged message, not of the stored one.
  EXPECT_EQ(format_diagnostic({3, err(ERR_ENTITY, "x")}), "[第 3 行] 找不到这东西：x (Entity missing)");
  // Line -1 marks a diagnostic without a place in the program, so no prefix is written.
  EXPECT_EQ(format_diagnostic({-1, "x"}), "x");
  // Only the line and the first text appear; the third field, "a", is not part of the output.
  EXPECT_EQ(format_hint({2, "改成：a", "a"}), "💡 [第 2 行] 改成：a");
}

}  // namespace
}  // namespace kiv
