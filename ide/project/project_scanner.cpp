/*
 * Hands back a tree at once when the budgeted read finishes, and otherwise starts an unbudgeted
 * read on a one-thread pool. The worker's tree returns by a queued call, and a generation number
 * decides whether it is still wanted.
 */
#include "ide/project/project_scanner.h"

#include <QCoreApplication>
#include <QPointer>

namespace kiv::ide {

ProjectScanner::ProjectScanner(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(1); }

// The worker stops at its next entry; the pool waits for that.
ProjectScanner::~ProjectScanner() {
  cancel_running();
  pool_.waitForDone();
}

void ProjectScanner::cancel_running() {
  if (cancelled_) cancelled_->store(true, std::memory_order_relaxed);
  cancelled_.reset();
}

std::unique_ptr<ProjectNode> ProjectScanner::scan(const QString& project_root, const QSet<QString>& pinned) {
  const quint64 generation = ++generation_;
  cancel_running();
  reading_ = false;
  if (auto tree = build_project_tree(project_root, pinned, {QUICK_ENTRIES, nullptr})) return tree;

  reading_ = true;
  // The worker shares ownership of the flag, so it stays alive after cancel_running() lets go of
  // it.
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  cancelled_ = cancelled;
  QPointer<ProjectScanner> self(this);
  pool_.start([self, project_root, pinned, cancelled, generation] {
    std::shared_ptr<ProjectNode> tree = build_project_tree(project_root, pinned, {-1, cancelled.get()});
    if (!tree) return;
    // The pointer is only looked at on the interface thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, generation, tree] {
          if (self) self->arrive(generation, tree);
        },
        Qt::QueuedConnection);
  });
  return nullptr;
}

void ProjectScanner::arrive(quint64 generation, std::shared_ptr<ProjectNode> root) {
  // A worker may finish just before its flag is set. If tree 4 arrives when generation_ is 5, it
  // is dropped and reading_ stays as scan 5 left it.
  if (generation != generation_) return;
  reading_ = false;
  emit treeRead(std::move(root));
}

}  // namespace kiv::ide
