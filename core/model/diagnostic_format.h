// How a diagnostic is written for the learner, in the output panel and on
// the console alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/errors.h"

namespace kiv {

// A catalogued message with its Chinese first: "{label}：{detail} ({English})"
// for "{English} {Chinese} {detail}". Other messages are already Chinese and
// stay as they are. The JSON report keeps the catalogued form.
std::string chinese_first(std::string_view message);

// "[第 {line} 行] {message}", or the bare message when no line applies; the
// message with its Chinese first.
std::string format_diagnostic(const Diagnostic& d);

// The line of the function body statement a diagnostic is about, when it is
// another line than the diagnostic's own.
std::optional<int> separate_body_line(const Diagnostic& d);

// "  ↳ 函数体里出错的语句在第 {line} 行", the line under a diagnostic that
// names its body line, for the output panel; the console keeps the
// diagnostic alone.
std::string format_body_line(int line);

// "💡 [第 {line} 行] {text}".
std::string format_hint(const Hint& h);

}  // namespace kiv
