// For the start-up benchmark: when KIV_STARTUP_T0 holds the launch time (Unix
// time in nanoseconds, taken just before the process was started), the IDE
// prints "kiv-startup-ms N" to standard error once its main window has been
// exposed and painted for the first time. Otherwise nothing happens.
#pragma once

class QWidget;

namespace kiv::app {

void report_first_paint(QWidget* window);

}  // namespace kiv::app
