// The statement forms of the grammar, one function per form, shared by the
// top-level classification table (rows.h) and the inline parser of `#`-joined
// lines, touch lines and function bodies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/node.h"
#include "core/parser/state.h"

namespace kiv {

// What a form made of a text: nothing (not this form), a node, or a message.
struct FormResult {
  NodePtr node;
  std::optional<std::string> error;
  bool matched() const { return node || error; }
  static FormResult none() { return {}; }
  static FormResult of(NodePtr n) { return {std::move(n), std::nullopt}; }
  static FormResult fail(std::string m) { return {nullptr, std::move(m)}; }
};

// ---- Core statements ----
FormResult form_print_fixed(std::string_view c, int line);   // the seven fixed print forms
FormResult form_print_concat(std::string_view c, int line);  // print(a and b) [c=N]
FormResult form_for_n(std::string_view c, int line);         // for(N) / for(NAME)
// for CONDITION: ; `stmt` is the text the bare-number message quotes.
FormResult form_for_c(std::string_view c, int line);
FormResult form_if(std::string_view c, int line);
FormResult form_wait(std::string_view c, int line);
FormResult form_input(std::string_view c, int line);
FormResult form_key_read(std::string_view c, int line);      // NAME = <key>
// NAME = VALUE with the reserved-name check; `concat` allows a concatenation.
FormResult form_assign(std::string_view c, int line, bool concat);
std::optional<Concat> parse_concat_parts(std::string_view text);
std::optional<std::string> name_reserved(std::string_view name);

// ---- Stage and media statements ----
FormResult form_smooth_colon(std::string_view c, int line, bool sm_imported, bool top_level);  // sm:/m/
FormResult form_smooth(std::string_view c, int line, bool sm_imported, bool top_level);        // /sm/
FormResult form_music_move(std::string_view c, int line);                                      // /m/
FormResult form_hide(std::string_view c, int line);   // only the exact /h/NAME/h/ form
FormResult form_show(std::string_view c, int line);   // /L/ and /l/ with their messages

// ---- Button and item declarations ----
// A /bot/ or /p/ line: a BUTTON or ITEM node carrying the nine declaration
// fields, a complete message, or none when the line is no declaration attempt.
FormResult parse_bot_line(std::string_view content, int line);
// The pieces between slashes; slashes inside quotes do not split.
std::vector<std::string> split_bot_segments(std::string_view s);
// Trimmed, one pair of matching outer quotes dropped; nullopt when empty.
std::optional<std::string> unquote(std::string_view s);

// ---- Functions and the inline parser ----
// A statement inside a `#`-joined line, a touch line or a function body.
FormResult parse_inline_stmt(std::string_view text, int line, bool sm_imported, const ImportedLibs& libs);

// ---- Libraries ----
// Offers the text to the imported libraries in import order.
FormResult try_lib_parse(std::string_view text, int line, bool sm_imported, const ImportedLibs& libs);

}  // namespace kiv
