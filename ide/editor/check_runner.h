// Runs the editor's check of a long text on a worker, so that typing into a
// long program never waits for it. One check runs at a time; a check asked
// for while one runs waits for it, and only the latest one asked for does:
// the text it would have checked has been typed over anyway. Results come
// back on the interface thread through checked, with the number they were
// asked for under; the editor drops those no longer current.
#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "ide/editor/pause_check.h"

namespace kiv::ide {

class CheckRunner : public QObject {
  Q_OBJECT
 public:
  explicit CheckRunner(QObject* parent = nullptr);
  // Waits for the running check; its result is dropped.
  ~CheckRunner() override;

  void start(const QString& text, quint64 generation);
  // Whether a check asked for has not come back yet.
  bool busy() const { return running_ || next_.has_value(); }
  // Waits up to `ms` until no worker runs (its result may still be on its
  // way to this thread); false if one still does.
  bool wait_for_workers(int ms) { return pool_.waitForDone(ms); }

 signals:
  void checked(quint64 generation, std::shared_ptr<const PauseCheck> result);

 private:
  struct Job {
    QString text;
    quint64 generation = 0;
  };
  void launch();
  void arrive(quint64 generation, std::shared_ptr<const PauseCheck> result);

  QThreadPool pool_;
  bool running_ = false;
  std::optional<Job> next_;
};

}  // namespace kiv::ide
