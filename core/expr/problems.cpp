/*
 * Turns the kind of a problem into the sentence a learner reads, putting in the quoted words where
 * the sentence needs them. Sentences taken from msg and hint are fetched there, not spelled out
 * here.
 */
#include "core/expr/problems.h"

#include "core/model/hint_texts.h"
#include "core/model/messages.h"

namespace kiv::expr {

std::string problem_text(const Problem& p) {
  switch (p.kind) {
    case ProblemKind::Empty: return "这里缺少一个值";
    case ProblemKind::MissingOperand: return "运算符后面缺少数值";
    case ProblemKind::Unexpected: return "看不懂这里的 '" + p.detail + "'：前面应该有运算符（如 + - * / 或 =）";
    case ProblemKind::UnknownSymbol: return "KIV 没有运算符 '" + p.detail + "'";
    case ProblemKind::MissingCloseParen: return "少了右括号 )";
    case ProblemKind::MissingCloseBracket: return "少了右方括号 ]";
    case ProblemKind::UnclosedQuote: return "引号没有配对：文字要用两个引号括起来";
    case ProblemKind::DoubleEquals: return msg::double_equals();
    case ProblemKind::CallNotAllowed:
      // The detail is used twice: for "a" the sentence names "a(...)" and suggests "a[0]".
      return "'" + p.detail + "(...)' 不是 KIV 的写法：读列表的元素写 " + p.detail + "[0]";
    case ProblemKind::BadCoord: return "读坐标要写成 x(名字) 或 y(名字)";
    case ProblemKind::BadRandom: return msg::random_form_in_expression();
    case ProblemKind::TextOrdering: return "文字 '" + p.detail + "' 不是数字，不能比较大小";
    case ProblemKind::EmptyItem: return "列表里有空元素，请检查逗号";
    case ProblemKind::DivisionByZero: return msg::division_by_zero(p.detail);
    // The detail holds an import's name here, and any name but these two gets the comparison
    // sentence.
    case ProblemKind::NeedsImport:
      if (p.detail == "bm") return msg::random_needs_import();
      if (p.detail == "xym") return msg::coord_needs_import();
      return hint::comparison_needs_import();
  }
  // Reached only by a value outside the enumerators, since every case above returns.
  return {};
}

}  // namespace kiv::expr
