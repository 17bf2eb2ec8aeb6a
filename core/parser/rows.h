// The rows of the classification table, in the order the driver tries them.
// Each row either leaves the line alone (Row::NoMatch) or settles it.
#pragma once

#include "core/parser/state.h"

namespace kiv {

using RowFn = Row (*)(ParseState&, const LineCtx&);

// Driver (comments and imports).
Row row_deprecated_comment(ParseState&, const LineCtx&);  // 1
Row row_import(ParseState&, const LineCtx&);              // 30
Row row_bad_import(ParseState&, const LineCtx&);          // 31

// Core statements.
Row row_print_fixed(ParseState&, const LineCtx&);    // 2-8
Row row_print_concat(ParseState&, const LineCtx&);   // 9
Row row_print_plus(ParseState&, const LineCtx&);     // 10
Row row_for_n(ParseState&, const LineCtx&);          // 12
Row row_for_c(ParseState&, const LineCtx&);          // 13
Row row_if(ParseState&, const LineCtx&);             // 14
Row row_else(ParseState&, const LineCtx&);           // 15
Row row_bm_rand(ParseState&, const LineCtx&);        // 19
Row row_input(ParseState&, const LineCtx&);          // 20
Row row_open_key(ParseState&, const LineCtx&);       // 21
Row row_die_key(ParseState&, const LineCtx&);        // 22
Row row_key_read(ParseState&, const LineCtx&);       // 23
Row row_bm_bare(ParseState&, const LineCtx&);        // 24
Row row_wait(ParseState&, const LineCtx&);           // 35
Row row_assign(ParseState&, const LineCtx&);         // 39
Row row_bad_var_name(ParseState&, const LineCtx&);   // 40
Row row_library(ParseState&, const LineCtx&);        // 41

// Declarations.
Row row_legacy_button(ParseState&, const LineCtx&);  // 11
Row row_declaration(ParseState&, const LineCtx&);    // 27

// Stage and media statements.
Row row_popup(ParseState&, const LineCtx&);          // 16
Row row_die_pop(ParseState&, const LineCtx&);        // 17
Row row_popup_tag(ParseState&, const LineCtx&);      // 18
Row row_touch(ParseState&, const LineCtx&);          // 25
Row row_xym(ParseState&, const LineCtx&);            // 26
Row row_hide(ParseState&, const LineCtx&);           // 28
Row row_show(ParseState&, const LineCtx&);           // 29
Row row_smooth_colon(ParseState&, const LineCtx&);   // 32
Row row_smooth(ParseState&, const LineCtx&);         // 33
Row row_music_move(ParseState&, const LineCtx&);     // 34
Row row_botlight(ParseState&, const LineCtx&);       // 38

// Functions.
Row row_func_def(ParseState&, const LineCtx&);       // 36
Row row_func_call(ParseState&, const LineCtx&);      // 37

// Checks after the main loop and the block tree. Each appends to st.errors.
void check_names(ParseState& st);            // duplicates, conflicts; hide/show of undeclared names
void check_head_indentation(ParseState& st); // block heads followed by unindented lines
// Builds the tree, binds touch handlers, checks hide/show order.
NodeListPtr build_tree(ParseState& st);

}  // namespace kiv
