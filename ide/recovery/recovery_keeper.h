// Keeps this IDE's recovery file in step with the editor text: once typing
// pauses for SNAPSHOT_DELAY_MS, an unsaved text is written together with
// the path of its file; a text that is saved again (or undone back) has its
// file removed, and a normal exit leaves none.
//
// The interface thread only copies the text; files are written on one
// worker thread, in the order they were asked for. A snapshot or removal
// not yet begun when the next one is asked for is dropped (with its copy of
// the text), so a slow or failing disk never holds up typing nor piles up
// copies. The first write that fails is reported once per session.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "ide/recovery/recovery_store.h"

namespace kiv::ide {

class ProgramDocument;

class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  static constexpr int SNAPSHOT_DELAY_MS = 1000;

  RecoveryKeeper(ProgramDocument* doc, const QString& folder, QObject* parent = nullptr);
  // Ends like finish().
  ~RecoveryKeeper() override;

  const QString& folder() const { return folder_; }
  const QString& record_path() const { return record_path_; }

  // Writes the text now when it is unsaved, else removes the file.
  void snapshot();
  // The editor now holds the orphan's text: this IDE's own file takes it
  // over, and only once that is written is the orphan's file deleted.
  void adopt(Orphan orphan);
  // Removes this IDE's file now: the user threw the unsaved text away.
  void drop();
  // Deletes an orphan the user threw away.
  void discard(Orphan orphan);
  // Removes this IDE's file and lock, and waits for the worker: the normal
  // exit. Nothing is written after it.
  void finish();
  // Waits until every file operation asked for so far is done.
  void wait_for_worker();

 signals:
  // The first write of the session that failed, with its reason.
  void writeFailed(const QString& reason);

 private:
  using Job = std::function<QString(RecoverySlot&)>;
  struct Queued;

  void on_modified_changed(bool modified);
  void schedule();
  // Runs `job` on the worker. A `replaceable` job is dropped when the next
  // replaceable one is posted before it began.
  void post(Job job, bool replaceable);
  Job write_job() const;
  void report(const QString& reason);

  ProgramDocument* doc_;
  QString folder_;
  QString record_path_;
  QTimer after_typing_;
  std::shared_ptr<RecoverySlot> slot_;  // used on the worker only
  std::shared_ptr<Queued> last_replaceable_;
  QThreadPool worker_;
  bool reported_ = false;
  bool finished_ = false;
};

}  // namespace kiv::ide
