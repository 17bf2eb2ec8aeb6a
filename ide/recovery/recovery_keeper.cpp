#include "ide/recovery/recovery_keeper.h"

#include <mutex>
#include <utility>

#include <QCoreApplication>
#include <QTextDocument>

#include "ide/files/program_document.h"

namespace kiv::ide {

// A posted job until the worker takes it; empty once taken or dropped.
struct RecoveryKeeper::Queued {
  std::mutex lock;
  Job job;

  Job take() {
    std::lock_guard hold(lock);
    return std::exchange(job, nullptr);
  }
};

RecoveryKeeper::RecoveryKeeper(ProgramDocument* doc, const QString& folder, QObject* parent)
    : QObject(parent), doc_(doc), folder_(folder), slot_(std::make_shared<RecoverySlot>(folder)) {
  record_path_ = slot_->record_path();
  worker_.setMaxThreadCount(1);
  worker_.setExpiryTimeout(-1);
  after_typing_.setSingleShot(true);
  after_typing_.setInterval(SNAPSHOT_DELAY_MS);
  connect(&after_typing_, &QTimer::timeout, this, &RecoveryKeeper::snapshot);
  connect(doc_->text_document(), &QTextDocument::contentsChanged, this, &RecoveryKeeper::schedule);
  connect(doc_, &ProgramDocument::currentFileChanged, this, &RecoveryKeeper::schedule);
  connect(doc_, &ProgramDocument::modifiedChanged, this, &RecoveryKeeper::on_modified_changed);
}

RecoveryKeeper::~RecoveryKeeper() { finish(); }

void RecoveryKeeper::schedule() {
  if (doc_->modified() && !finished_) after_typing_.start();
}

// A text that is no longer unsaved needs no recovery: its file goes at once.
void RecoveryKeeper::on_modified_changed(bool modified) {
  if (modified)
    schedule();
  else
    drop();
}

void RecoveryKeeper::drop() {
  after_typing_.stop();
  post(
      [](RecoverySlot& slot) {
        slot.remove();
        return QString();
      },
      true);
}

void RecoveryKeeper::snapshot() {
  after_typing_.stop();
  if (doc_->modified())
    post(write_job(), true);
  else
    drop();
}

// The copy of the text is all the interface thread pays.
RecoveryKeeper::Job RecoveryKeeper::write_job() const {
  RecoveryRecord record{doc_->text(), doc_->current_file(), QCoreApplication::applicationPid()};
  return [record = std::move(record)](RecoverySlot& slot) { return slot.write(record); };
}

void RecoveryKeeper::adopt(Orphan orphan) {
  after_typing_.stop();
  Job write = write_job();
  post(
      [write = std::move(write), orphan = std::move(orphan)](RecoverySlot& slot) mutable {
        QString failure = write(slot);
        if (failure.isEmpty()) delete_orphan(orphan);
        return failure;
      },
      false);
}

void RecoveryKeeper::discard(Orphan orphan) {
  post(
      [orphan = std::move(orphan)](RecoverySlot&) mutable {
        delete_orphan(orphan);
        return QString();
      },
      false);
}

void RecoveryKeeper::finish() {
  if (finished_) return;
  after_typing_.stop();
  post(
      [](RecoverySlot& slot) {
        slot.close();
        return QString();
      },
      false);
  finished_ = true;
  worker_.waitForDone();
}

void RecoveryKeeper::wait_for_worker() { worker_.waitForDone(); }

// The keeper outlives every job (its destructor waits for the worker), so a
// job may post back to it; a report that arrives after it is gone is
// dropped with its other events.
void RecoveryKeeper::post(Job job, bool replaceable) {
  if (finished_) return;
  auto queued = std::make_shared<Queued>();
  queued->job = std::move(job);
  if (replaceable) {
    if (last_replaceable_) last_replaceable_->take();
    last_replaceable_ = queued;
  }
  worker_.start([this, slot = slot_, queued] {
    const Job taken = queued->take();
    if (!taken) return;
    const QString failure = taken(*slot);
    if (!failure.isEmpty())
      QMetaObject::invokeMethod(
          this, [this, failure] { report(failure); }, Qt::QueuedConnection);
  });
}

void RecoveryKeeper::report(const QString& reason) {
  if (reported_) return;
  reported_ = true;
  emit writeFailed(reason);
}

}  // namespace kiv::ide
