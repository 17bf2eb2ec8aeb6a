// Checks a program against a lesson on a worker thread, so the window stays
// live while it runs (up to the check's time limit), and reports back on
// the interface thread. Destroying the runner stops a check still running.
#pragma once

#include <thread>

#include <QObject>
#include <QString>

#include "core/lessons/lesson.h"
#include "core/lessons/lesson_check.h"

namespace kiv::ide {

class LessonCheckRunner : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~LessonCheckRunner() override;

  // Starts a check; one that is still running is stopped first and its
  // result dropped.
  void start(const lessons::Lesson& lesson, const QString& source);
  bool running() const { return running_; }

 signals:
  void finished(const kiv::lessons::ProgramOutcome& outcome);

 private:
  void stop();

  std::jthread worker_;
  int generation_ = 0;  // of the check whose result counts
  bool running_ = false;
};

}  // namespace kiv::ide
