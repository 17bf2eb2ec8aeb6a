// Completion on arbitrary text with the cursor anywhere in it: the check
// the editor makes once a letter is typed, then moving in the list and
// accepting an entry, as Down and Tab do.
//
// Input: two bytes, the cursor's distance from the end of the text; one
// byte, how many times Down is pressed (its low bits) and whether the entry
// is then accepted (its high bit); then the text.
#include <cstddef>
#include <cstdint>

#include <QTextCursor>

#include "ide/completion/completion.h"
#include "ide/editor/editor_view.h"
#include "qt_fuzz_app.h"

namespace {

struct Editor {
  kiv::ide::EditorView view;
  kiv::ide::Completion completion{&view};
};

Editor& editor() {
  static Editor* const e = new Editor;
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kiv::fuzz::start_offscreen_app(argc, argv);
  editor().view.resize(600, 400);
  editor().view.show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kiv::fuzz::InputReader input(data, size);
  const uint16_t cursor_offset = input.word();
  const uint8_t keys = input.byte();
  Editor& e = editor();
  e.completion.close_suggest();
  e.view.setPlainText(input.rest_as_text());
  QTextCursor cur = e.view.textCursor();
  cur.setPosition(kiv::fuzz::position_from_end(cursor_offset, e.view.document()->characterCount() - 1));
  e.view.setTextCursor(cur);
  e.completion.maybe_suggest();
  for (int i = 0; i < (keys & 0x7); ++i) e.completion.on_arrow_down();
  if (keys & 0x80) e.completion.accept_suggest();
  return 0;
}
