// Stage and media statements (not yet recognised).
#include "core/parser/forms.h"
#include "core/parser/rows.h"

namespace kiv {

Row row_popup(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_die_pop(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_popup_tag(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_touch(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_xym(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_hide(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_show(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_smooth_colon(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_smooth(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_music_move(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_botlight(ParseState&, const LineCtx&) { return Row::NoMatch; }

FormResult form_smooth_colon(std::string_view, int, bool, bool) { return FormResult::none(); }
FormResult form_smooth(std::string_view, int, bool, bool) { return FormResult::none(); }
FormResult form_music_move(std::string_view, int) { return FormResult::none(); }
FormResult form_hide(std::string_view, int) { return FormResult::none(); }
FormResult form_show(std::string_view, int) { return FormResult::none(); }

}  // namespace kiv
