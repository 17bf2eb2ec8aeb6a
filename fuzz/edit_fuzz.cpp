// The editor's line commands on arbitrary text and selections: Return
// with its indentation, Ctrl+/ (comments in and out), Tab and Shift+Tab on
// selected lines, Backspace in a line's indentation. Each is one undoable edit, so undo must give back the
// text exactly; and commenting any line must give a comment that
// uncomments to the line again.
//
// Input: one byte, the command; two bytes each, the selection's anchor and
// cursor as distances from the end of the text; then the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QTextBlock>
#include <QTextCursor>

#include "ide/editor/auto_indent.h"
#include "ide/editor/comment_toggle.h"
#include "ide/editor/editor_view.h"
#include "ide/editor/line_indent.h"
#include "qt_fuzz_app.h"

namespace {

kiv::ide::EditorView& view() {
  static kiv::ide::EditorView* const v = new kiv::ide::EditorView;
  return *v;
}

void run_command(uint8_t command, kiv::ide::EditorView& v) {
  switch (command % 5) {
    case 0: kiv::ide::insert_indented_line_break(v); break;
    case 1: kiv::ide::toggle_comments(v); break;
    case 2: kiv::ide::indent_lines(v); break;
    case 3: kiv::ide::unindent_lines(v); break;
    default: (void)kiv::ide::backspace_in_indentation(v); break;
  }
}

void check_comment_round_trip(const QString& line) {
  if (line.trimmed().isEmpty() || kiv::ide::is_commented(line)) return;
  const QString commented = kiv::ide::comment_line(line);
  if (!kiv::ide::is_commented(commented) || kiv::ide::uncomment_line(commented) != line) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kiv::fuzz::start_offscreen_app(argc, argv);
  view().resize(600, 400);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kiv::fuzz::InputReader input(data, size);
  const uint8_t command = input.byte();
  const uint16_t anchor = input.word();
  const uint16_t position = input.word();
  kiv::ide::EditorView& v = view();
  v.setPlainText(input.rest_as_text());
  const QString before = v.document()->toRawText();
  const int length = v.document()->characterCount() - 1;
  QTextCursor cur = v.textCursor();
  cur.setPosition(kiv::fuzz::position_from_end(anchor, length));
  cur.setPosition(kiv::fuzz::position_from_end(position, length), QTextCursor::KeepAnchor);
  v.setTextCursor(cur);
  run_command(command, v);
  if (v.document()->isUndoAvailable()) v.undo();
  if (v.document()->toRawText() != before) std::abort();
  for (QTextBlock b = v.document()->begin(); b.isValid(); b = b.next()) check_comment_round_trip(b.text());
  return 0;
}
