// How a diagnostic is written for the learner, in the output panel and on
// the console alike.
#pragma once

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

// "💡 [第 {line} 行] {text}".
std::string format_hint(const Hint& h);

}  // namespace kiv
