/*
 * Turns a question asked on a worker thread into a dialog on the interface thread and carries the
 * text back. callback() posts open() through the channel and waits on a one-shot answer shared by
 * the stop hook, the time-out and the dialog's `finished` signal, so whichever comes first ends
 * the wait. The list of dialogs is touched only by open(), close_answered() and close_all().
 */
#include "stage/input_dialogs.h"

#include <optional>
#include <utility>

#include <QInputDialog>
#include <QWidget>

#include "core/interp/run_control.h"

namespace kiv::stage {

InputDialogs::InputDialogs(QWidget* owner, UiChannelPtr channel, QObject* parent)
    : QObject(parent), owner_(owner), channel_(std::move(channel)) {}

std::function<std::string(const std::string&)> InputDialogs::callback() {
  InputDialogs* self = this;  // used only inside posted calls, which run while it lives
  return [self, channel = channel_, timeout = timeout_](const std::string& prompt) {
    auto answer = std::make_shared<OneShot<QString>>();
    RunControl* control = current_run_control();
    const int hook = control ? control->add_stop_hook([answer] { answer->put(QString()); }) : 0;
    std::optional<QString> got;
    if (channel->post([self, text = QString::fromStdString(prompt), answer] { self->open(text, answer); })) {
      got = answer->wait_for(timeout);
      if (!got) {
        answer->put(QString());
        channel->post([self] { self->close_answered(); });
      }
    }
    // Reached after an answer, a time-out or a failed post alike, so no hook outlives its
    // question.
    if (control) control->remove_stop_hook(hook);
    return got ? got->toStdString() : std::string();
  };
}

void InputDialogs::open(const QString& prompt, const std::shared_ptr<OneShot<QString>>& answer) {
  if (answer->ready()) return;  // stopped before the dialog could open
  auto* dlg = new QInputDialog(owner_);
  // Closed dialogs delete themselves, which nulls their QPointer; their entries are pruned here.
  dialogs_.removeIf([](const Dialog& d) { return !d.dialog; });
  dialogs_.append({dlg, answer});
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->setWindowTitle(QStringLiteral("KIV 输入"));
  dlg->setLabelText(prompt);
  dlg->setInputMode(QInputDialog::TextInput);
  connect(dlg, &QDialog::finished, dlg,
          [dlg, answer](int result) { answer->put(result == QDialog::Accepted ? dlg->textValue() : QString()); });
  dlg->setWindowModality(Qt::NonModal);
  dlg->show();
}

void InputDialogs::close_answered() {
  for (const Dialog& d : std::as_const(dialogs_))
    if (d.dialog && d.dialog->isVisible() && d.answer->ready()) d.dialog->reject();
}

void InputDialogs::close_all() {
  // The list is emptied first; each reject() then emits `finished`, which puts "" for a worker
  // still waiting.
  for (const Dialog& d : std::exchange(dialogs_, {}))
    if (d.dialog) d.dialog->reject();
}

}  // namespace kiv::stage
