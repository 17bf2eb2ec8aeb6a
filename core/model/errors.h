// The catalogue of sixteen learner-facing error pairs. A catalogued message is
// "{English} {Chinese} {detail}".
#pragma once

#include <string>
#include <string_view>

namespace kiv {

// Both texts are views that own nothing, so a pair must be built from text that outlives it, as
// the string literals below do.
struct ErrPair {
  std::string_view en;
  std::string_view zh;
};

// Being inline, each pair is one object shared by all files that include this header.
inline constexpr ErrPair ERR_GENESIS{"Genesis not found.", "找不到创世纪（起源）。"};
inline constexpr ErrPair ERR_IDENTITY{"Identity corrupted.", "身份已损坏（名字不纯粹）。"};
inline constexpr ErrPair ERR_DOPPELGANGER{"Doppelganger detected.", "检测到二重身（重名了）。"};
inline constexpr ErrPair ERR_SYNTAX{"Syntax noise detected.", "检测到语法噪音（多余的符号）。"};
inline constexpr ErrPair ERR_TYPE{"Type mismatch.", "类型不匹配（不能直接打印数字）。"};
inline constexpr ErrPair ERR_LOOP{"Loop overflow.", "循环溢出（别转了，晕了）。"};
inline constexpr ErrPair ERR_BRACKET{"Bracket incomplete.", "括号不完整（有头无尾）。"};
inline constexpr ErrPair ERR_TARGET{"Target void.", "目标为空（藏了个寂寞）。"};
inline constexpr ErrPair ERR_ENTITY{"Entity missing.", "实体缺失（找不到这东西）。"};
inline constexpr ErrPair ERR_CASE{"Case sensitive.", "大小写敏感（KIV 很挑剔）。"};
inline constexpr ErrPair ERR_GHOST{"Ghost not found.", "找不到幽灵（想显示个不存在的）。"};
inline constexpr ErrPair ERR_LIB{"Library missing.", "库缺失（没导入模块）。"};
inline constexpr ErrPair ERR_INDENT{"Indentation lost.", "缩进丢失（层级乱了）。"};
inline constexpr ErrPair ERR_DEPRECATED{"Deprecated syntax.", "语法已弃用（老古董了）。"};
inline constexpr ErrPair ERR_ARG{"Argument error.", "参数错误（给多了或给少了）。"};
inline constexpr ErrPair ERR_SIGNAL{"Signal unknown.", "未知信号（这是啥？）。"};

// Reserves the exact length, the 2 being the separating spaces, so the appends need no further
// allocation. err(ERR_ENTITY, "cat") gives "Entity missing. 实体缺失（找不到这东西）。 cat". An empty detail
// leaves a trailing space.
inline std::string err(const ErrPair& p, std::string_view detail) {
  std::string s;
  s.reserve(p.en.size() + p.zh.size() + detail.size() + 2);
  s.append(p.en).append(" ").append(p.zh).append(" ").append(detail);
  return s;
}

// A diagnostic: a 1-based source line (-1 when none applies) and a message.
struct Diagnostic {
  int line = -1;
  std::string message;
  // Two diagnostics are equal when both line and message match.
  bool operator==(const Diagnostic&) const = default;
};

}  // namespace kiv
