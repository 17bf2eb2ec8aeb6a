// The catalogue of sixteen learner-facing error pairs. A catalogued message is
// "{English} {Chinese} {detail}".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/fault.h"

namespace kiv {

struct ErrPair {
  std::string_view en;
  std::string_view zh;
  // What the fault is, in a few words a child reads first: the console and
  // the editor show "{label}：{detail} ({English})".
  std::string_view label;
};

inline constexpr ErrPair ERR_GENESIS{"Genesis not found.", "找不到创世纪（起源）。", "找不到程序入口"};
inline constexpr ErrPair ERR_IDENTITY{"Identity corrupted.", "身份已损坏（名字不纯粹）。", "名字写得不对"};
inline constexpr ErrPair ERR_DOPPELGANGER{"Doppelganger detected.", "检测到二重身（重名了）。", "名字重复了"};
inline constexpr ErrPair ERR_SYNTAX{"Syntax noise detected.", "检测到语法噪音（多余的符号）。", "有多余的符号"};
inline constexpr ErrPair ERR_TYPE{"Type mismatch.", "类型不匹配（不能直接打印数字）。", "类型不对"};
inline constexpr ErrPair ERR_LOOP{"Loop overflow.", "循环溢出（别转了，晕了）。", "循环次数太多"};
inline constexpr ErrPair ERR_BRACKET{"Bracket incomplete.", "括号不完整（有头无尾）。", "括号不完整"};
inline constexpr ErrPair ERR_TARGET{"Target void.", "目标为空（藏了个寂寞）。", "目标是空的"};
inline constexpr ErrPair ERR_ENTITY{"Entity missing.", "实体缺失（找不到这东西）。", "找不到这东西"};
inline constexpr ErrPair ERR_CASE{"Case sensitive.", "大小写敏感（KIV 很挑剔）。", "大小写不对"};
inline constexpr ErrPair ERR_GHOST{"Ghost not found.", "找不到幽灵（想显示个不存在的）。", "找不到要显示的东西"};
inline constexpr ErrPair ERR_LIB{"Library missing.", "库缺失（没导入模块）。", "少了 import"};
inline constexpr ErrPair ERR_INDENT{"Indentation lost.", "缩进丢失（层级乱了）。", "缩进不对"};
inline constexpr ErrPair ERR_DEPRECATED{"Deprecated syntax.", "语法已弃用（老古董了）。", "这是旧写法"};
inline constexpr ErrPair ERR_ARG{"Argument error.", "参数错误（给多了或给少了）。", "参数不对"};
inline constexpr ErrPair ERR_SIGNAL{"Signal unknown.", "未知信号（这是啥？）。", "看不懂这一行"};

inline std::string err(const ErrPair& p, std::string_view detail) {
  std::string s;
  s.reserve(p.en.size() + p.zh.size() + detail.size() + 2);
  s.append(p.en).append(" ").append(p.zh).append(" ").append(detail);
  return s;
}
// The same for a builder's text: the fault stays.
inline Said err(const ErrPair& p, Said s) { return {std::move(s.fault), err(p, std::string_view(s.text))}; }

// A diagnostic: a 1-based source line (-1 when none applies) and a message.
struct Diagnostic {
  int line = -1;
  std::string message;
  // For a fault of a statement in a function body, reported at the `/def/`
  // line: the line that statement stands on (the `/def/` line itself for
  // the statements written after the head).
  std::optional<int> body_line = std::nullopt;
  // What the message is about, for the code that tells faults apart.
  Fault fault = {};
  // Two diagnostics are equal when both line and message match.
  bool operator==(const Diagnostic&) const = default;
};

// What to change, for the diagnostic of a line (or for a line on its own).
struct Hint {
  int line = 0;                      // 1-based
  std::string text;                  // the sentence, without a line prefix
  std::optional<std::string> fixed;  // the corrected statement, when the hint shows one
  bool operator==(const Hint&) const = default;
};

// Every pair, for reading a message back into its parts.
inline constexpr const ErrPair* ERR_PAIRS[] = {
    // clang-format off
    &ERR_GENESIS, &ERR_IDENTITY, &ERR_DOPPELGANGER, &ERR_SYNTAX, &ERR_TYPE,  &ERR_LOOP,       &ERR_BRACKET, &ERR_TARGET,
    &ERR_ENTITY,  &ERR_CASE,     &ERR_GHOST,        &ERR_LIB,    &ERR_INDENT, &ERR_DEPRECATED, &ERR_ARG,     &ERR_SIGNAL,
    // clang-format on
};

}  // namespace kiv
