// The toolbar across the top of the main window: the title, the version,
// the open file's name (marked while the text has unsaved changes) and the
// buttons of the command table's toolbar rows (commands.h), whose tooltips
// name their keys. Beside "📂 打开", which opens the file dialog, a small
// arrow offers the recent files. Each button is enabled and shown as its
// row says for the window's state: the step and continue buttons of a debug
// run show only during one.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <QFrame>

#include "ide/commands.h"

class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace kiv::ide {

class Toolbar : public QFrame {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 36;

  // A click on a button runs `trigger` with its command.
  explicit Toolbar(std::function<void(const Command&)> trigger, QWidget* parent = nullptr);

  QLabel* file_label() const { return file_label_; }
  // The button of command `id`, null when it has none.
  QPushButton* button(std::string_view id) const;
  QPushButton* stop_button() const { return button("stop"); }
  QPushButton* step_button() const { return button("step"); }
  QPushButton* continue_button() const { return button("continue"); }
  QToolButton* recent_button() const { return recent_button_; }
  QMenu* recent_menu() const { return recent_menu_; }

 public slots:
  // Shows `name`, followed by " ●" while `modified`.
  void show_file(const QString& name, bool modified);
  // The recent files the arrow beside "📂 打开" offers, newest first.
  void set_recent_files(const QStringList& paths);
  void show_state(const CommandState& state);

 signals:
  void recentFileChosen(const QString& path);

 private:
  void add_recent_button(QHBoxLayout* row);

  QLabel* file_label_;
  std::vector<std::pair<const Command*, QPushButton*>> buttons_;
  QToolButton* recent_button_ = nullptr;
  QMenu* recent_menu_ = nullptr;
};

}  // namespace kiv::ide
