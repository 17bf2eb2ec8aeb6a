// The statement forms of the grammar, one function per form. The statement
// table (statement_rules.cpp) says in which order they are tried, what text
// each one opens with, which import it needs and where it may stand; every
// form has the same signature so that the table can name it directly.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/node.h"
#include "core/parser/imports.h"
#include "core/parser/source_lines.h"

namespace kiv {

// Where a statement stands: on a program line of its own, or inside a line
// (a piece of a `#`-joined line, the statement of a touch line, a statement
// of a function body).
enum class Where : unsigned char { TopLevel = 1, Inline = 2, Both = TopLevel | Inline };

inline bool applies(Where rule, Where here) { return (static_cast<unsigned>(rule) & static_cast<unsigned>(here)) != 0; }

// What a form sees besides the statement text.
struct StatementCtx {
  int line = 0;
  Where where = Where::TopLevel;
  const Imports& imports;
  // At top level, the program's lines below this one and this line's
  // indentation: a function head takes its indented body from them.
  std::span<const LogicalLine> below = {};
  size_t indent = 0;
};

// What a form made of a text: nothing (not this form), a node, or a message.
struct FormResult {
  NodePtr node;
  std::optional<std::string> error;
  // What `error` is about.
  Fault fault;
  // The line of the statement the error is about, for a form that takes
  // lines below its own (the statement of a function body that failed).
  std::optional<int> error_line;
  // A diagnostic of its own, reported on the same line before the verdict.
  std::optional<std::string> note;
  // How many of the lines below the statement took as its own (top level).
  size_t lines_taken = 0;

  bool matched() const { return node || error; }
  static FormResult none() { return {}; }
  static FormResult of(NodePtr n) {
    FormResult r;
    r.node = std::move(n);
    return r;
  }
  static FormResult fail(std::string m) {
    FormResult r;
    r.error = std::move(m);
    return r;
  }
  static FormResult fail(Said s) {
    FormResult r = fail(std::move(s.text));
    r.fault = std::move(s.fault);
    return r;
  }
};

using FormFn = FormResult (*)(std::string_view text, const StatementCtx& x);

// ---- Core statements (core_statements.cpp) ----
FormResult form_old_comment(std::string_view c, const StatementCtx& x);  // "//" comments are refused
FormResult form_print_fixed(std::string_view c, const StatementCtx& x);  // the seven fixed print forms
FormResult form_print_expr(std::string_view c, const StatementCtx& x);
FormResult form_print_concat(std::string_view c, const StatementCtx& x);  // print(a and b) [c=N]
FormResult form_print_glued(std::string_view c, const StatementCtx& x);   // print( with a move or button glued on
FormResult form_for_n(std::string_view c, const StatementCtx& x);         // for(N) / for(NAME)
FormResult form_for_c(std::string_view c, const StatementCtx& x);         // for CONDITION:
FormResult form_if(std::string_view c, const StatementCtx& x);
FormResult form_else(std::string_view c, const StatementCtx& x);
FormResult form_bad_if(std::string_view c, const StatementCtx& x);  // a malformed head inside a line
FormResult form_bad_for(std::string_view c, const StatementCtx& x);
FormResult form_bm_rand(std::string_view c, const StatementCtx& x);  // NAME = bm/LO/HI
FormResult form_bm_bare(std::string_view c, const StatementCtx& x);  // bm/ without a variable
FormResult form_input(std::string_view c, const StatementCtx& x);
FormResult form_open_key(std::string_view c, const StatementCtx& x);
FormResult form_die_key(std::string_view c, const StatementCtx& x);
FormResult form_key_read(std::string_view c, const StatementCtx& x);  // NAME = <key>
FormResult form_wait(std::string_view c, const StatementCtx& x);
// NAME = VALUE with the reserved-name check; only a program line concatenates.
FormResult form_assign(std::string_view c, const StatementCtx& x);
FormResult form_bad_var_name(std::string_view c, const StatementCtx& x);  // a name that starts with a digit
std::optional<Concat> parse_concat_parts(std::string_view text);
std::optional<std::string> name_reserved(std::string_view name);

// ---- Stage and media statements (stage_statements.cpp) ----
FormResult form_popup(std::string_view c, const StatementCtx& x);  // {pop}...{pop}
FormResult form_die_pop(std::string_view c, const StatementCtx& x);
FormResult form_popup_tag(std::string_view c, const StatementCtx& x);  // a block tag outside a block
FormResult form_touch(std::string_view c, const StatementCtx& x);      // /e/NAME/e/#statement
FormResult form_xym(std::string_view c, const StatementCtx& x);
FormResult form_hide(std::string_view c, const StatementCtx& x);          // only the exact /h/NAME/h/ form
FormResult form_hide_hint(std::string_view c, const StatementCtx& x);     // what is wrong with any other /h/
FormResult form_show(std::string_view c, const StatementCtx& x);          // /L/ and /l/ with their messages
FormResult form_smooth_colon(std::string_view c, const StatementCtx& x);  // sm:/m/
FormResult form_smooth(std::string_view c, const StatementCtx& x);        // /sm/
FormResult form_music_move(std::string_view c, const StatementCtx& x);    // /m/
FormResult form_botlight(std::string_view c, const StatementCtx& x);

// ---- Button and item declarations (declaration_statements.cpp) ----
// A /bot/ or /p/ line: a BUTTON or ITEM node carrying the nine declaration
// fields, a complete message, or none when the line is no declaration attempt.
FormResult form_declaration(std::string_view c, const StatementCtx& x);
FormResult form_legacy_button(std::string_view c, const StatementCtx& x);  // 按钮 NAME "text" x=.. y=..
// The pieces between slashes; slashes inside quotes do not split.
std::vector<std::string> split_bot_segments(std::string_view s);
// Trimmed, one pair of matching outer quotes dropped; nullopt when empty.
std::optional<std::string> unquote(std::string_view s);

// ---- Imports (import_statements.cpp) ----
FormResult form_import(std::string_view c, const StatementCtx& x);
FormResult form_bad_import(std::string_view c, const StatementCtx& x);

// ---- Functions (function_statements.cpp) ----
// `/def/(NAME)/v/PARAM...` with its body after the head and on the indented lines below.
FormResult form_func_def(std::string_view c, const StatementCtx& x);
FormResult form_func_call(std::string_view c, const StatementCtx& x);  // def NAME /p=v

// ---- Library statements (library_statements.cpp) ----
FormResult form_library(std::string_view c, const StatementCtx& x);
// Offers the text to the imported libraries in import order.
FormResult try_lib_parse(std::string_view text, int line, const Imports& imports);

// ---- Statements inside a line (inline_statements.cpp) ----
// Several statements joined by "#" on one text.
FormResult form_joined(std::string_view c, const StatementCtx& x);
// One statement inside a line: a node or a message; nothing only for a text
// that is empty once its comments are removed.
FormResult parse_inline_statement(std::string_view text, int line, const Imports& imports);
// The pieces of a text split at every "#", trimmed, empty ones dropped.
std::vector<std::string_view> split_at_hash(std::string_view s);

}  // namespace kiv
