// The KIV IDE: one KIVEditor per process.
//
// When the window closes the process ends at once: workers of a program
// still running are detached and must not be waited for, and nothing is
// torn down under them.
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "ide/kiv_editor.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int rc = 0;
  {
    auto* editor = new kiv::ide::KIVEditor;
    rc = editor->run();
  }
  std::fflush(nullptr);
  std::_Exit(rc);
}
