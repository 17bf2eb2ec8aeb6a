/*
 * Composes learner-facing messages from fixed Chinese pieces and the names, numbers or statements
 * passed in. Builders return plain text or, through told, a Said that carries the fault's kind and
 * subject beside the text, so callers need not search the wording. Shared wordings sit in
 * constants and small helpers, and some builders extend another's result, so a change to one such
 * piece reaches the messages built on it. No state is kept between calls.
 */
#include "core/model/messages.h"

#include "core/model/colors.h"

namespace kiv::msg {

namespace {

constexpr std::string_view kNameRule = "（名字须字母开头，只用字母和数字，禁用下划线）";
constexpr std::string_view kRandomExample = "（例: x = bm/1/10）";
constexpr std::string_view kPopupUnclosed = "弹窗块缺少结尾 {pop}";

// Shared so that the button, function body and touch messages use the same word; code tells these
// faults by FaultKind::Unrecognised, not by this text.
constexpr std::string_view kUnrecognised = "无法识别";

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// Copies the subject, so the Said stays valid after the caller's view is gone. The inner braces
// fill the Fault, the second value is the text.
Said told(FaultKind kind, std::string_view subject, std::string text) {
  return {{kind, std::string(subject)}, std::move(text)};
}

// "找不到名为 '{name}' 的{thing}，无法{action}".
std::string not_found(std::string_view name, std::string_view thing, std::string_view action) {
  return "找不到名为 " + quoted(name) + " 的" + std::string(thing) + "，无法" + std::string(action);
}

}  // namespace

std::string runtime_error(std::string_view what) { return RUNTIME_ERROR_PREFIX + std::string(what); }

std::string division_by_zero(std::string_view expression) {
  return "不能除以 0（" + std::string(expression) + " 里的除数是 0）";
}

Said undefined_variable(std::string_view name) {
  return told(FaultKind::UndefinedVariable, name, "变量 " + quoted(name) + " 未定义");
}

Said cannot_evaluate(std::string_view expression) {
  return told(FaultKind::CannotEvaluate, expression, "无法求值: " + std::string(expression));
}

Said undefined_function(std::string_view name) {
  return told(FaultKind::UndefinedFunction, name, "找不到自定义函数 " + quoted(name) + "（请先 /def/ 定义它）");
}

// The range shown comes from the constants in colors.h, so it follows them when they change.
std::string color_out_of_range(int64_t code) {
  return "色号 " + std::to_string(code) + " 超出范围（可用 " + std::to_string(COLOR_MIN) + "-" +
         std::to_string(COLOR_MAX) + "）";
}

// Only puts 按钮 in front of the general message, so code 99 reads "按钮色号 99 超出范围" and so on.
std::string button_color_out_of_range(int64_t code) { return "按钮" + color_out_of_range(code); }

// Nothing is put between `what` and the words after it, so a wanted space has to come at the end
// of `what`, as coord_needs_import passes it.
std::string needs_import(std::string_view what, std::string_view lib) {
  return std::string(what) + "需要先 import " + std::string(lib);
}

std::string needs_import_above(std::string_view what, std::string_view lib) {
  return needs_import(what, lib) + "（在上一行加 import " + std::string(lib) + "）";
}

std::string needs_import_before_line(std::string_view what, std::string_view lib, int line) {
  return needs_import(what, lib) + "（在第 " + std::to_string(line) + " 行之前加一行 import " + std::string(lib) + "）";
}

std::string bad_name(NameOf what, std::string_view name) {
  // Item is the fallback: a new NameOf value would be worded as 物品 until it gets a case of its own
  // here.
  const char* kind = what == NameOf::Variable ? "变量" : what == NameOf::Button ? "按钮" : "物品";
  return std::string(kind) + "名 " + quoted(name) + " 不合法" + std::string(kNameRule);
}

std::string chinese_statement_word(std::string_view statement) {
  return std::string(statement) +
         "（KIV 的语句用英文的词开头，如 print、if、for；中文可以当名字，如 小球 = 1，"
         "也可以写在引号里当文字，如 print(\"你好\")）";
}

std::string hide_unknown(std::string_view name) { return not_found(name, "东西", "隐藏"); }

std::string show_unknown(std::string_view name) { return not_found(name, "东西", "显示"); }

// Extends hide_unknown, so the message found on reading the program begins exactly like the one
// without the note.
std::string hide_undeclared(std::string_view name) { return hide_unknown(name) + "（/h/ 只能隐藏已声明的按钮）"; }

std::string show_undeclared(std::string_view name) { return show_unknown(name) + "（/L/ 只能显示已声明的按钮）"; }

std::string touch_undeclared(std::string_view name) {
  return not_found(name, "东西", "绑定触碰事件") + "（/e/ 要写在按钮/物品声明之后）";
}

std::string move_unknown_button(std::string_view name) { return not_found(name, "按钮", "移动"); }

std::string move_unknown_object(std::string_view name) { return not_found(name, "按钮/物品", "移动"); }

Said unknown_button_attribute(std::string_view attribute) {
  // The usable keys are spelled out in the text, so they must be kept in step by hand with the
  // attributes that buttons take.
  return told(FaultKind::Unrecognised, attribute,
              std::string(kUnrecognised) + "的按钮属性: " + std::string(attribute) + "（可用 c= / x= / y= / img=）");
}

Said unrecognised_button_text(std::string_view text) {
  return told(
      FaultKind::Unrecognised, text,
      "按钮文字" + std::string(kUnrecognised) + ": " + std::string(text) + "（应为 \"文字\" / str 变量 / 变量）");
}

std::string usage_hint(std::string_view text, std::string_view form) {
  return std::string(text) + "（正确写法: " + std::string(form) + "）";
}

std::string popup_unpaired() { return std::string(kPopupUnclosed) + "（{pop} 和 {pop} 要成对出现）"; }

// Opens with the same words as popup_unpaired, then shows the whole block form instead of the rule
// about pairs.
std::string popup_without_end() { return usage_hint(kPopupUnclosed, "{pop}<ti>标题<ti>...{pop}"); }

std::string random_form() { return "随机数写法是: 变量名 = bm/最小/最大" + std::string(kRandomExample); }

// Leaves out the "变量名 =" of random_form, because inside an expression there is no assignment to
// show.
std::string random_form_in_expression() { return "随机数写法是: bm/最小/最大" + std::string(kRandomExample); }

// Reads the same as needs_import_above would for bm but is written out in full, so a change to
// that wording has to be repeated here.
std::string random_needs_import() { return "随机数语法需要先 import bm（在上一行加 import bm）"; }

std::string coord_needs_import() { return needs_import_above("读坐标 x(按钮)/y(按钮) ", "xym"); }

std::string wait_not_number(std::string_view expression) {
  return "wait(" + std::string(expression) + ") 要写秒数（数字）";
}

std::string double_equals() { return "KIV 用单个 = 比较（如 if a=5:），不需要写 =="; }

std::string not_a_list(std::string_view name, std::string_view use) {
  return "'" + std::string(name) + "' 不是列表，不能用 " + std::string(use);
}

// Positions count from 0, so the last valid one is size - 1: for k = 5 and size = 3 the range
// reads 0~2.
std::string no_such_element(std::string_view name, int64_t k, int64_t size) {
  return "列表 '" + std::string(name) + "' 没有第 " + std::to_string(k) + " 个元素（范围 0~" +
         std::to_string(size - 1) + "）";
}

// The name is used twice so that the example fits the learner's own list: for a it shows a[0].
std::string element_position_not_whole(std::string_view name) {
  return "列表 '" + std::string(name) + "' 的位置要写整数（从 0 数起，如 " + std::string(name) + "[0]）";
}

std::string list_plus_other() { return "列表只能和列表相加（在末尾加一个元素写 a = a + [v]）"; }

std::string len_needs_list(std::string_view what) { return "len(" + std::string(what) + ") 只能数列表或文字的长度"; }

std::string list_empty_element(std::string_view name) {
  return "列表 '" + std::string(name) + "' 里有空元素，请检查逗号";
}

std::string list_element_unknown(std::string_view piece) {
  return "列表元素 '" + std::string(piece) + "' 不是数字也不是已定义的变量";
}

std::string random_range_not_number() { return "随机数范围必须是数字" + std::string(kRandomExample); }

std::string body_statement_at(int line) { return "函数体里出错的语句在第 " + std::to_string(line) + " 行"; }

Said unrecognised_in_body(std::string_view statement) {
  return told(FaultKind::Unrecognised, statement,
              "函数体语句" + std::string(kUnrecognised) + ": " + std::string(statement));
}

Said unrecognised_in_touch(std::string_view statement) {
  return told(FaultKind::Unrecognised, statement,
              "触碰事件语句" + std::string(kUnrecognised) + ": " + std::string(statement));
}

// Subject and text are the same line, with no wording added; the kind alone says what is wrong.
Said unknown_statement(std::string_view line) { return told(FaultKind::UnknownStatement, line, std::string(line)); }

Said library_refused(std::string_view statement, std::string_view message, bool quoted) {
  // The parameter `quoted` hides the helper of that name inside this function. When true, the
  // statement comes first with the library's message in brackets; when false, the text is the
  // message alone. The subject is the statement either way.
  std::string text = quoted ? std::string(statement) + "（" + std::string(message) + "）" : std::string(message);
  return told(FaultKind::Unrecognised, statement, std::move(text));
}

}  // namespace kiv::msg
