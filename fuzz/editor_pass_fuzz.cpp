// The editor's typing-pause pass on arbitrary text: what runs once a child
// stops typing (the parse, the colours, the underlines and gutter marks,
// and whatever else the editor's pass does), called through the editor's
// own entry point, so that a phase added to the pass is fuzzed with it.
// Then, for every line, what resting the pointer on it shows.
#include <cstddef>
#include <cstdint>

#include <QTextBlock>
#include <QTextDocument>

#include "ide/editor/code_editor.h"
#include "ide/files/program_document.h"
#include "qt_fuzz_app.h"

namespace {

struct Editor {
  kiv::ide::ProgramDocument doc;
  kiv::ide::CodeEditor view{&doc};
};

Editor& editor() {
  static Editor* const e = new Editor;
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kiv::fuzz::start_offscreen_app(argc, argv);
  editor().view.resize(600, 400);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kiv::fuzz::InputReader input(data, size);
  Editor& e = editor();
  // A text of its own for every input, without the undo history of the last.
  e.doc.text_document()->setPlainText(input.rest_as_text());
  e.view.update_line_numbers();
  e.view.highlight_code();
  for (QTextBlock b = e.doc.text_document()->begin(); b.isValid(); b = b.next()) (void)e.view.line_tip(b);
  return 0;
}
