/*
 * Holds at most one waiting job and a running flag, both used on the interface thread: start fills
 * the slot, launch empties it into the pool, and arrive clears the flag and launches what waited.
 */
#include "ide/editor/check_runner.h"

#include <QCoreApplication>
#include <QPointer>

namespace kiv::ide {

CheckRunner::CheckRunner(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(1); }

CheckRunner::~CheckRunner() { pool_.waitForDone(); }

void CheckRunner::start(const QString& text, quint64 generation) {
  next_ = Job{text, generation};
  if (!running_) launch();
}

void CheckRunner::launch() {
  // Needs a waiting job; both callers see to that.
  Job job = std::move(*next_);
  next_.reset();
  running_ = true;
  QPointer<CheckRunner> self(this);
  pool_.start([self, job] {
    auto result = std::make_shared<const PauseCheck>(check_for_editor(job.text));
    // The pointer is only looked at on the interface thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, generation = job.generation, result] {
          if (self) self->arrive(generation, result);
        },
        Qt::QueuedConnection);
  });
}

void CheckRunner::arrive(quint64 generation, std::shared_ptr<const PauseCheck> result) {
  running_ = false;
  // Launching before the signal lets a slot that asks busy see the true state.
  if (next_) launch();
  emit checked(generation, std::move(result));
}

}  // namespace kiv::ide
