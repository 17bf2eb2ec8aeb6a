/*
 * Builds the learner's hint sentences by joining fixed Chinese text with pieces of the learner's
 * own code. Most functions give one reason for a correction; with_fix takes the finished reasons
 * and adds the corrected line, while the last two hints stand without one. Nothing is kept between
 * calls.
 */
#include "core/model/hint_texts.h"

namespace kiv::hint {

namespace {

// Pieces become strings before joining, since + does not take a string_view beside a std::string
// or a literal.
std::string s(std::string_view v) { return std::string(v); }

}  // namespace

std::string full_width_marks(std::string_view marks, std::string_view ascii) {
  return "这一行有中文标点 " + s(marks) + "，代码里要用英文标点 " + s(ascii);
}

std::string times_divide_signs() { return "乘号要写 *，除号要写 /"; }

std::string unclosed_quote() { return "文字少了结尾的引号 \""; }

std::string keyword_case(std::string_view written, std::string_view keyword) {
  return "KIV 的关键词要小写：" + s(written) + " 要写成 " + s(keyword);
}

std::string keyword_spelling(std::string_view written, std::string_view keyword) {
  return s(written) + " 是不是想写 " + s(keyword) + "？";
}

std::string entry_line() { return "第 1 行要写 /being/，两边都有斜杠"; }

std::string wait_needs_brackets() { return "wait 的秒数要写在括号里"; }

std::string missing_colon(std::string_view head) { return s(head) + " 这一行的最后要加冒号 :"; }

std::string misspelt_variable(std::string_view written, std::string_view defined) {
  return "没有叫 " + s(written) + " 的变量，是不是想写 " + s(defined) + "？";
}

std::string misspelt_function(std::string_view written, std::string_view defined) {
  return "没有叫 " + s(written) + " 的函数，是不是想写 " + s(defined) + "？";
}

std::string bare_word_is_text(std::string_view word) { return s(word) + " 是一段文字吧？文字要加上引号"; }

std::string list_append(std::string_view list) {
  return "KIV 的列表没有 .append，要用 + 把新的一个接到 " + s(list) + " 的后面";
}

std::string len_needs_brackets(std::string_view list) { return "len 后面的列表要放在括号里：len(" + s(list) + ")"; }

std::string element_needs_square_brackets(std::string_view list) {
  return s(list) + " 是列表，取里面的一个要用方括号：" + s(list) + "[0]";
}

std::string text_joined_with_and() { return "文字和别的东西连起来要用 and，不用 +"; }

std::string with_fix(std::string_view reasons, std::string_view fixed) {
  // A reason that ends in a full-width question mark already closes its sentence, so no comma
  // follows it, as with keyword_spelling; wait_needs_brackets gets the comma. When several reasons
  // are joined, the ending of the last one decides.
  const bool asks = reasons.ends_with("？");
  return s(reasons) + (asks ? "改成：" : "，改成：") + s(fixed);
}

std::string comparison_needs_import() {
  return "比较大小（> < >= <=）和 and、or 要先导入：在 /being/ 下面加一行 import kiv-if";
}

// For n the sentence contrasts "for n:", which loops until n holds, with "for(n):", which repeats
// n times.
std::string condition_loop_over_number(std::string_view name) {
  return "for " + s(name) + ": 是“重复到 " + s(name) + " 成立为止”的条件循环，" + s(name) +
         " 已经是数字，所以一次也不会转；想重复 " + s(name) + " 次，请写 for(" + s(name) + "):";
}

}  // namespace kiv::hint
