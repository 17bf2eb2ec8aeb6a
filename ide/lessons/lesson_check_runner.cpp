/*
 * Runs one check at a time on worker_ and brings its outcome back through this object's event
 * queue.
 */
#include "ide/lessons/lesson_check_runner.h"

#include <QMetaObject>

namespace kiv::ide {

LessonCheckRunner::~LessonCheckRunner() { stop(); }

void LessonCheckRunner::stop() {
  if (!worker_.joinable()) return;
  worker_.request_stop();
  // Blocks the caller until the check has noticed the stop request and returned.
  worker_.join();
}

void LessonCheckRunner::start(const lessons::Lesson& lesson, const QString& source) {
  stop();
  const int generation = ++generation_;
  running_ = true;
  worker_ = std::jthread([this, lesson, text = source.toStdString(), generation](std::stop_token stop) {
    lessons::ProgramOutcome outcome = lessons::check_program(lesson, text, lessons::kCheckTimeLimit, stop);
    if (stop.stop_requested()) return;
    // Queued to this object: dropped if it is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, outcome = std::move(outcome), generation] {
          // An outcome may already be queued when start() is called again; its generation, say 1
          // against 2, then drops it.
          if (generation != generation_) return;
          running_ = false;
          emit finished(outcome);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace kiv::ide
