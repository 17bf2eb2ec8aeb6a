// The completion list's window: borderless, above the other windows, and
// never taking the keyboard focus, so the editor keeps receiving the keys
// that steer it (Up, Down, Return, Tab, Esc).
#pragma once

#include <QFrame>
#include <QStringList>

class QListWidget;

namespace kiv::ide {

class CompletionPopup : public QFrame {
  Q_OBJECT
 public:
  static constexpr int CHARS = 36;
  static constexpr int ROWS = 8;

  explicit CompletionPopup(QWidget* owner);

  QListWidget* list() const { return list_; }

  // Replaces the rows and selects the first.
  void set_rows(const QStringList& rows);
  int row_count() const;
  // The selected row, or -1.
  int selected_row() const;
  void select_row(int row);

 signals:
  void rowClicked(int row);

 private:
  QListWidget* list_;
};

}  // namespace kiv::ide
