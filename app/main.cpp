// The KIV IDE: one MainWindow per process. `kiv [FILE]` opens FILE.
//
// When the window closes the process ends at once: workers of a program
// still running are detached and must not be waited for, and nothing is
// torn down under them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include "app/startup_probe.h"
#include "ide/dialogs/dialog_language.h"
#include "ide/main_window.h"
#include "python/lazy_bridge.h"
#include "ui/dark_theme.h"
#include "ui/stall_watchdog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt splits large fills of the window over the shared pool, a thread per
  // 64 rows: a few threads paint as fast, and each costs its stack.
  QThreadPool::globalInstance()->setMaxThreadCount(std::min(QThread::idealThreadCount(), 4));
  kiv::ui::watch_stalls_from_environment(&app);
  kiv::ide::use_chinese_dialog_texts(app);
  kiv::ui::use_dark_theme(app);
  kiv::python::install_on_demand();  // plug-in libraries; Python is loaded only when a program imports one
  // Never destroyed: the process ends right after the event loop.
  // One optional argument: a program file to open (from a file manager).
  const QStringList args = QApplication::arguments();
  const QString program = args.size() > 1 ? QFileInfo(args.at(1)).absoluteFilePath() : QString();
  auto* editor = new kiv::ide::MainWindow(program);
  kiv::app::report_first_paint(editor->root());
  const int rc = editor->run();
  std::fflush(nullptr);
  std::_Exit(rc);
}
