// The program's questions: an input statement opens a dialog titled
// "KIV 输入" on the interface thread and blocks its worker until the answer
// comes, at most a time-out; "" on time-out, cancel, stop or any failure.
//
// A stop answers at once, so a dialog still to be opened stays closed; a
// time-out answers "" itself, so a later answer in the dialog cannot count,
// and closes the dialog. The dialogs are not modal: the window's Stop
// button must stay within reach while a program waits for an answer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "stage/one_shot.h"
#include "stage/ui_channel.h"

class QInputDialog;
class QWidget;

namespace kiv::stage {

// The time a worker waits for an answer to the input dialog; the dialog
// closes when it runs out.
inline constexpr std::chrono::milliseconds INPUT_TIMEOUT = std::chrono::seconds(600);

class InputDialogs : public QObject {
  Q_OBJECT
 public:
  // Calls reach this object only through `channel`, whose receiver owns it.
  InputDialogs(QWidget* owner, UiChannelPtr channel, QObject* parent);

  // For runs started from now on.
  void set_timeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  // The input callback of a run (`_ask_input`), for any worker.
  std::function<std::string(const std::string& prompt)> callback();
  // Closes every open dialog; the questions are answered "".
  void close_all();

 private:
  void open(const QString& prompt, const std::shared_ptr<OneShot<QString>>& answer);
  // Closes the dialogs whose question was answered otherwise (it timed out).
  void close_answered();

  QPointer<QWidget> owner_;
  UiChannelPtr channel_;
  std::chrono::milliseconds timeout_ = INPUT_TIMEOUT;
  struct Dialog {
    QPointer<QInputDialog> dialog;
    std::shared_ptr<OneShot<QString>> answer;
  };
  QList<Dialog> dialogs_;
};

}  // namespace kiv::stage
