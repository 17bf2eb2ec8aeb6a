// Reads the project tree without holding up the window. A small folder is
// read at once, within a budget of entries short enough for the interface
// thread; a larger one is read again on a worker and its rows arrive later
// through treeRead. Each new scan replaces the one before: the older worker
// stops at its next entry and its rows, should they still arrive, are
// dropped.
#pragma once

#include <atomic>
#include <memory>

#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include "ide/project/project_node.h"

namespace kiv::ide {

class ProjectScanner : public QObject {
  Q_OBJECT
 public:
  // Entries read on the interface thread before the worker takes over: a
  // few milliseconds of disk access.
  static constexpr qint64 QUICK_ENTRIES = 2000;

  explicit ProjectScanner(QObject* parent = nullptr);
  ~ProjectScanner() override;

  // The whole tree if it was read within the budget; otherwise null, and
  // the worker's tree comes through treeRead.
  std::unique_ptr<ProjectNode> scan(const QString& project_root, const QSet<QString>& pinned);
  // Whether a worker is reading a tree that has not arrived yet.
  bool reading() const { return reading_; }
  // Waits up to `ms` until no worker reads, replaced ones included (their
  // rows may still be on their way to this thread); false if one still does.
  bool wait_for_workers(int ms) { return pool_.waitForDone(ms); }

 signals:
  // The tree of the latest scan, read on the worker.
  void treeRead(std::shared_ptr<ProjectNode> root);

 private:
  void cancel_running();
  void arrive(quint64 generation, std::shared_ptr<ProjectNode> root);

  QThreadPool pool_;
  std::shared_ptr<std::atomic<bool>> cancelled_;
  quint64 generation_ = 0;
  bool reading_ = false;
};

}  // namespace kiv::ide
