// Key capture for running programs: the keys pressed anywhere in the
// application while a program listens, kept as text until the program
// reads them.
//
// KeyBuffer is the shared state (`_key_buf`, `_key_listening`): the
// interface thread appends, workers start, stop and read. Appending,
// resetting and take-and-clear are serialised by one lock, so no key is lost
// or read twice; the listening flag is atomic. KeyCapture is the
// application-wide key handler that feeds it, installed and removed on the
// interface thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include <QObject>
#include <QString>

namespace kiv::stage {

class KeyBuffer {
 public:
  // Clears the buffer and starts listening.
  void start_key_listen();
  // Stops listening; the buffer keeps its keys.
  void stop_key_listen();
  bool listening() const { return listening_.load(); }
  // Records one key: its text when every character of it is printable,
  // else "[name]" for a named key other than Shift, Control, Alt and Caps
  // Lock. Nothing while not listening.
  void on_key_press(const QString& text, const QString& keysym);
  // The captured keys, emptying the buffer in the same step.
  std::string read_key_buf();

 private:
  std::atomic<bool> listening_{false};
  std::mutex m_;
  std::string buf_;
};

// Python's notion of printable: no control, format, private-use, unassigned
// or separator characters, except the ordinary blank.
bool is_printable(const QString& text);

class KeyCapture : public QObject {
  Q_OBJECT
 public:
  KeyCapture(std::shared_ptr<KeyBuffer> buffer, QObject* parent = nullptr);
  ~KeyCapture() override;

  // Installs the application-wide handler; at most once.
  void install();
  void remove();
  bool installed() const { return installed_; }

 signals:
  // Capture began or ended: the keys now belong to the program, or again
  // to the window.
  void installedChanged(bool installed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::shared_ptr<KeyBuffer> buffer_;
  bool installed_ = false;
};

}  // namespace kiv::stage
