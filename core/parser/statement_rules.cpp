// The statement table and its import gates.
//
// Program lines and statements inside a line share the rules but not all of
// them, and in two places not their order: where a text fits two forms, the
// two places have always read it differently, and the table keeps both
// readings by listing the rule twice, once for each place.
#include "core/parser/statement_rules.h"

#include <array>

#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

// The import a statement needs first.
enum class Gate : unsigned char { None, Sm, Slowmove, Bm, Pop, KivKey, Botlight, Xym };

struct StatementRule {
  std::string_view opens;  // the text starts with this ("" for any text)
  FormFn form;
  Gate gate = Gate::None;
  Where where = Where::Both;
};

constexpr Where Top = Where::TopLevel;
constexpr Where Inline = Where::Inline;
constexpr Where Both = Where::Both;

constexpr StatementRule kRules[] = {
    // clang-format off
    // opens          form                gate            where
    {"",              form_joined,        Gate::None,     Both},  // several statements joined by "#"
    {"//",            form_old_comment,   Gate::None,     Top},
    // Inside a line the concatenating print comes first, so print(str andy)
    // concatenates there and prints the variable andy on a line of its own.
    {"print",         form_print_concat,  Gate::None,     Inline},
    {"print",         form_print_fixed,   Gate::None,     Both},
    {"print",         form_print_concat,  Gate::None,     Top},
    {"print(",        form_print_glued,   Gate::None,     Top},
    {"print",         form_print_expr,    Gate::None,     Both},
    {"按钮",          form_legacy_button, Gate::None,     Top},
    {"for",           form_for_n,         Gate::None,     Both},
    {"for",           form_for_c,         Gate::None,     Both},
    {"if",            form_if,            Gate::None,     Both},
    {"else",          form_else,          Gate::None,     Both},
    // No later pass reports what a line holds inside, so a broken head there
    // must not fall through to a vaguer message.
    {"if ",           form_bad_if,        Gate::None,     Inline},
    {"if(",           form_bad_if,        Gate::None,     Inline},
    {"for ",          form_bad_for,       Gate::None,     Inline},
    {"for(",          form_bad_for,       Gate::None,     Inline},
    {"{pop}",         form_popup,         Gate::Pop,      Top},
    {"<pop>die<pop>", form_die_pop,       Gate::Pop,      Top},
    {"",              form_popup_tag,     Gate::None,     Top},
    // Inside a line the same text is an ordinary assignment.
    {"",              form_bm_rand,       Gate::Bm,       Top},
    {"",              form_input,         Gate::None,     Both},
    {"open key",      form_open_key,      Gate::KivKey,   Both},
    {"die key",       form_die_key,       Gate::KivKey,   Both},
    {"",              form_key_read,      Gate::KivKey,   Both},
    {"bm/",           form_bm_bare,       Gate::None,     Top},
    {"/e/",           form_touch,         Gate::None,     Top},
    {"/xym/",         form_xym,           Gate::Xym,      Top},
    {"/bot/",         form_declaration,   Gate::None,     Top},
    {"/p/",           form_declaration,   Gate::None,     Top},
    {"/h/",           form_hide,          Gate::None,     Both},
    // Inside a line any other /h/ falls through to the later rules.
    {"/h/",           form_hide_hint,     Gate::None,     Top},
    {"/L/",           form_show,          Gate::None,     Both},
    {"/l/",           form_show,          Gate::None,     Both},
    {"",              form_import,        Gate::None,     Top},  // any case: IMPORT pop
    {"",              form_bad_import,    Gate::None,     Top},
    {"sm:/m/",        form_smooth_colon,  Gate::Sm,       Both},
    {"/sm/",          form_smooth,        Gate::Slowmove, Both},
    {"/m/",           form_music_move,    Gate::None,     Both},
    {"",              form_wait,          Gate::None,     Both},  // any case: WAIT(1)
    {"/def/",         form_func_def,      Gate::None,     Top},
    // `def = 1` is a malformed call on a line of its own and an assignment to
    // a reserved name inside a line.
    {"def ",          form_func_call,     Gate::None,     Top},
    {"botlight_",     form_botlight,      Gate::Botlight, Top},
    {"",              form_assign,        Gate::None,     Both},
    {"",              form_bad_var_name,  Gate::None,     Top},
    {"def ",          form_func_call,     Gate::None,     Inline},
    {"",              form_library,       Gate::None,     Both},
    // clang-format on
};

struct GateSpec {
  std::string_view what;  // the statement as the message names it
  std::string_view lib;   // what to import
  // Closed as soon as the text opens like its rule, before the form reads it;
  // otherwise only a statement the form accepted is stopped.
  bool before_form;
  // The message on a program line names the line to import before, instead
  // of asking for the import on the line above.
  bool names_line;
  Where checked;  // where a missing import is a fault
};

// Indexed by Gate. Inside a line the keyboard statements have never asked
// for their import.
constexpr std::array<GateSpec, 8> kGates = {{
    {},                                               // None
    {"sm 滑动语法", "sm", true, true, Both},          // Sm
    {"/sm/ 滑动语法", "slowmove", true, true, Both},  // Slowmove
    {"随机数语法", "bm", false, false, Both},         // Bm
    {"弹窗语法", "pop", false, false, Both},          // Pop
    {"键盘检测", "kiv-key", false, false, Top},       // KivKey
    {"botlight ", "botlight", false, true, Both},     // Botlight
    {"坐标移动", "xym", true, false, Both},           // Xym
}};

bool is_open(Gate g, const Imports& imports) {
  switch (g) {
    case Gate::None: return true;
    case Gate::Sm:
    case Gate::Slowmove: return imports.sm;
    case Gate::Bm: return imports.bm;
    case Gate::Pop: return imports.pop;
    case Gate::KivKey: return imports.kivkey;
    case Gate::Botlight: return imports.botlight;
    case Gate::Xym: return imports.has_lib("xym");
  }
  return true;
}

bool is_closed(Gate g, const StatementCtx& x) {
  return applies(kGates[static_cast<size_t>(g)].checked, x.where) && !is_open(g, x.imports);
}

FormResult closed_gate(Gate g, const StatementCtx& x) {
  const GateSpec& s = kGates[static_cast<size_t>(g)];
  if (x.where != Where::TopLevel) return FormResult::fail(err(ERR_LIB, msg::needs_import(s.what, s.lib)));
  return FormResult::fail(err(ERR_LIB, s.names_line ? msg::needs_import_before_line(s.what, s.lib, x.line)
                                                    : msg::needs_import_above(s.what, s.lib)));
}

}  // namespace

FormResult classify_statement(std::string_view text, const StatementCtx& x) {
  for (const StatementRule& rule : kRules) {
    if (!applies(rule.where, x.where) || !text.starts_with(rule.opens)) continue;
    const bool gated = rule.gate != Gate::None && is_closed(rule.gate, x);
    if (gated && kGates[static_cast<size_t>(rule.gate)].before_form) return closed_gate(rule.gate, x);
    FormResult r = rule.form(text, x);
    if (!r.matched()) continue;
    if (gated && r.node) return closed_gate(rule.gate, x);
    return r;
  }
  return FormResult::none();
}

}  // namespace kiv
