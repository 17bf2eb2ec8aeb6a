// Learner-facing texts used at several places, each written once here as a
// named builder. A builder gives the text after the error pair; the caller
// puts the pair of errors.h in front where the message has one. A builder
// of a fault that code tells apart (fault.h) gives a Said: the fault and
// its subject with the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fault.h"

namespace kiv::msg {

// ---- Run outcomes ----
inline constexpr char INTERRUPTED[] = "用户中断 (Ctrl+C)";
inline constexpr char UNKNOWN_ERROR[] = "未知错误";
// A fault the run cannot word more precisely: "运行时错误: {what}".
std::string runtime_error(std::string_view what);
inline constexpr char RUNTIME_ERROR_PREFIX[] = "运行时错误: ";
// How such a fault is named where the Chinese comes first.
inline constexpr char RUNTIME_ERROR_LABEL[] = "运行出错";

// ---- A run as the window reports it ----
inline constexpr char RUN_STARTED[] = "⏳ 运行中...";
// A run asked for while the last one still goes.
inline constexpr char RUN_STILL_GOING[] = "⚠️ 程序还在运行中，请稍候";
inline constexpr char RUN_STOPPED[] = "⏹ 已停止";
// Under the diagnostics of a failed run.
inline constexpr char RUN_FAILED[] = "❌ 运行出错";
// A run without diagnostics ends with these two lines.
inline constexpr char RUN_FINISHED[] = "✓ 程序运行完毕";
inline constexpr char RUN_SUCCEEDED[] = "✅ 运行成功";

// ---- Values ----
Said undefined_variable(std::string_view name);
// An expression that has no meaning (without kiv-if, most comparisons).
Said cannot_evaluate(std::string_view expression);
std::string color_out_of_range(int64_t code);
// The division of an arithmetic text whose divisor is 0.
std::string division_by_zero(std::string_view expression);
std::string button_color_out_of_range(int64_t code);

// ---- Imports ----
// "{what}需要先 import {lib}": `what` is the statement as the learner knows
// it, with its own trailing space where one belongs.
std::string needs_import(std::string_view what, std::string_view lib);
// ...asking for the import on the line above.
std::string needs_import_above(std::string_view what, std::string_view lib);
// ...naming the line the import must come before.
std::string needs_import_before_line(std::string_view what, std::string_view lib, int line);

// ---- Functions ----
Said undefined_function(std::string_view name);
// Where the statement stands whose fault is reported at its `/def/` line:
// "函数体里出错的语句在第 {line} 行".
std::string body_statement_at(int line);

// ---- Names and objects ----
enum class NameOf { Variable, Button, Item };
// A name that does not start with a letter.
std::string bad_name(NameOf what, std::string_view name);
// A statement that begins with a Chinese word and is no statement: its words
// are English, Chinese goes into names and quoted texts.
std::string chinese_statement_word(std::string_view statement);
std::string hide_unknown(std::string_view name);
std::string show_unknown(std::string_view name);
// Found when the program is read, so the message says which names count.
std::string hide_undeclared(std::string_view name);
std::string show_undeclared(std::string_view name);
std::string touch_undeclared(std::string_view name);
std::string move_unknown_button(std::string_view name);
std::string move_unknown_object(std::string_view name);
// The four builders of "无法识别" give an Unrecognised fault: the editor
// paints such lines red.
Said unknown_button_attribute(std::string_view attribute);
Said unrecognised_button_text(std::string_view text);

// ---- Statement forms ----
// The statement as written, then the form it should have: "{text}（正确写法: {form}）".
std::string usage_hint(std::string_view text, std::string_view form);
inline constexpr char ELSE_WITHOUT_IF[] = "else 没有对应的 if";
std::string popup_unpaired();     // a {pop} line without a closing one
std::string popup_without_end();  // a {pop} block statement without its closing marker
std::string random_form();        // bm/ without a variable
std::string random_range_not_number();
std::string random_form_in_expression();  // bm/ inside an expression without its bounds
std::string random_needs_import();
// A coordinate read x(NAME)/y(NAME) in a program without import xym.
std::string coord_needs_import();
std::string wait_not_number(std::string_view expression);
std::string double_equals();  // "==" where KIV compares with one "="
// Lists read and changed by position.
std::string not_a_list(std::string_view name, std::string_view use);
std::string no_such_element(std::string_view name, int64_t k, int64_t size);
std::string element_position_not_whole(std::string_view name);
std::string list_plus_other();
std::string len_needs_list(std::string_view what);
std::string list_empty_element(std::string_view name);
std::string list_element_unknown(std::string_view piece);
Said unrecognised_in_body(std::string_view statement);
Said unrecognised_in_touch(std::string_view statement);
// A top-level line that no statement takes, as written (its pair is put in
// front by the caller).
Said unknown_statement(std::string_view line);
// A plug-in library claimed `statement` and refused it with `message`: an
// Unrecognised fault, so the editor paints the line red like the lines the
// language itself does not understand. On a line of its own the statement
// is quoted around the message; inside a line the message stands alone.
Said library_refused(std::string_view statement, std::string_view message, bool quoted);

}  // namespace kiv::msg
