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
#include "core/model/words.h"

namespace kiv {

namespace {

using words::Import;

// A rule's text to open with and its import come from the word it opens
// with; a rule may name another import (or none) where its form differs.
struct StatementRule {
  std::string_view opens;  // the text starts with this ("" for any text)
  FormFn form;
  Where where;
  Import gate;

  consteval StatementRule(std::string_view o, FormFn f, Where w)
      : opens(o), form(f), where(w), gate(o.empty() ? Import::None : words::opening(o).needs) {}
  consteval StatementRule(std::string_view o, FormFn f, Where w, Import g) : opens(o), form(f), where(w), gate(g) {}
};

constexpr Where Top = Where::TopLevel;
constexpr Where Inline = Where::Inline;
constexpr Where Both = Where::Both;

constexpr StatementRule kRules[] = {
    // clang-format off
    // opens          form                where   import, when not the word's
    {"",              form_joined,        Both},  // several statements joined by "#"
    {"//",            form_old_comment,   Top,    Import::None},
    // Inside a line the concatenating print comes first, so print(str andy)
    // concatenates there and prints the variable andy on a line of its own.
    {"print",         form_print_concat,  Inline},
    {"print",         form_print_fixed,   Both},
    {"print",         form_print_concat,  Top},
    {"print(",        form_print_glued,   Top},
    {"print",         form_print_expr,    Both},
    {"按钮",          form_legacy_button, Top},
    {"for",           form_for_n,         Both},
    {"for",           form_for_c,         Both},
    {"if",            form_if,            Both},
    {"else",          form_else,          Both},
    // No later pass reports what a line holds inside, so a broken head there
    // must not fall through to a vaguer message.
    {"if ",           form_bad_if,        Inline},
    {"if(",           form_bad_if,        Inline},
    {"for ",          form_bad_for,       Inline},
    {"for(",          form_bad_for,       Inline},
    {"{pop}",         form_popup,         Top},
    {"<pop>die<pop>", form_die_pop,       Top},
    {"",              form_popup_tag,     Top},
    // Inside a line the same text is an ordinary assignment.
    {"",              form_bm_rand,       Top,    words::word("bm/").needs},
    {"",              form_input,         Both},
    {"open key",      form_open_key,      Both},
    {"die key",       form_die_key,       Both},
    {"",              form_key_read,      Both,   words::word("<key>").needs},
    // Refused with the random number's form, whatever is imported.
    {"bm/",           form_bm_bare,       Top,    Import::None},
    {"/e/",           form_touch,         Top},
    {"/xym/",         form_xym,           Top},
    {"/bot/",         form_declaration,   Top},
    {"/p/",           form_declaration,   Top},
    {"/h/",           form_hide,          Both},
    // Inside a line any other /h/ falls through to the later rules.
    {"/h/",           form_hide_hint,     Top},
    {"/L/",           form_show,          Both},
    {"/l/",           form_show,          Both},
    {"",              form_import,        Top},  // any case: IMPORT pop
    {"",              form_bad_import,    Top},
    {"sm:/m/",        form_smooth_colon,  Both},
    {"/sm/",          form_smooth,        Both},
    {"/m/",           form_music_move,    Both},
    {"",              form_wait,          Both},  // any case: WAIT(1)
    {"/def/",         form_func_def,      Top},
    // `def = 1` is a malformed call on a line of its own and an assignment to
    // a reserved name inside a line.
    {"def ",          form_func_call,     Top},
    {"botlight_",     form_botlight,      Top},
    {"",              form_assign,        Both},
    {"",              form_bad_var_name,  Top},
    {"def ",          form_func_call,     Inline},
    {"",              form_library,       Both},
    // clang-format on
};

struct GateSpec {
  std::string_view what;  // the statement as the message names it
  // Closed as soon as the text opens like its rule, before the form reads it;
  // otherwise only a statement the form accepted is stopped.
  bool before_form;
  // The message on a program line names the line to import before, instead
  // of asking for the import on the line above.
  bool names_line;
  Where checked;  // where a missing import is a fault
};

// Indexed by Import. Inside a line the keyboard statements have never asked
// for their import. No statement form asks for kiv-if: what it opens is
// inside values.
constexpr std::array<GateSpec, 9> kGates = {{
    {},                                   // None
    {"sm 滑动语法", true, true, Both},    // Sm
    {"/sm/ 滑动语法", true, true, Both},  // Slowmove
    {"随机数语法", false, false, Both},   // Bm
    {"弹窗语法", false, false, Both},     // Pop
    {"键盘检测", false, false, Top},      // KivKey
    {"botlight ", false, true, Both},     // Botlight
    {"坐标移动", true, false, Both},      // Xym
    {},                                   // KivIf
}};

bool is_open(Import g, const Imports& imports) {
  switch (g) {
    case Import::None: return true;
    case Import::Sm:
    case Import::Slowmove: return imports.sm;
    case Import::Bm: return imports.bm;
    case Import::Pop: return imports.pop;
    case Import::KivKey: return imports.kivkey;
    case Import::Botlight: return imports.botlight;
    case Import::Xym: return imports.has_lib(words::import_name(Import::Xym));
    case Import::KivIf: return imports.kivif;
  }
  return true;
}

bool is_closed(Import g, const StatementCtx& x) {
  return applies(kGates[static_cast<size_t>(g)].checked, x.where) && !is_open(g, x.imports);
}

FormResult closed_gate(Import g, const StatementCtx& x) {
  const GateSpec& s = kGates[static_cast<size_t>(g)];
  const std::string_view lib = words::import_name(g);
  if (x.where != Where::TopLevel) return FormResult::fail(err(ERR_LIB, msg::needs_import(s.what, lib)));
  return FormResult::fail(err(ERR_LIB, s.names_line ? msg::needs_import_before_line(s.what, lib, x.line)
                                                    : msg::needs_import_above(s.what, lib)));
}

}  // namespace

FormResult classify_statement(std::string_view text, const StatementCtx& x) {
  for (const StatementRule& rule : kRules) {
    if (!applies(rule.where, x.where) || !text.starts_with(rule.opens)) continue;
    const bool gated = rule.gate != Import::None && is_closed(rule.gate, x);
    if (gated && kGates[static_cast<size_t>(rule.gate)].before_form) return closed_gate(rule.gate, x);
    FormResult r = rule.form(text, x);
    if (!r.matched()) continue;
    if (gated && r.node) return closed_gate(rule.gate, x);
    return r;
  }
  return FormResult::none();
}

}  // namespace kiv
