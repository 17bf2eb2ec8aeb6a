// The completion list's window: borderless, above the other windows, and
// never taking the keyboard focus, so the editor keeps receiving the keys
// that steer it (Up, Down, Return, Tab, Esc). Beside the list, the help on
// the selected entry's statement, while it has any.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;

namespace kiv::ide {

class CompletionPopup : public QFrame {
  Q_OBJECT
 public:
  static constexpr int CHARS = 36;
  static constexpr int ROWS = 8;
  // The width of the help beside the list, in characters.
  static constexpr int HELP_CHARS = 26;
  // Under the list: how to choose a row.
  static inline const QString FOOTER_TEXT = QStringLiteral("Tab 或 ↓ 选择");

  explicit CompletionPopup(QWidget* owner);

  QListWidget* list() const { return list_; }
  QLabel* help() const { return help_; }
  QLabel* footer() const { return footer_; }

  // Replaces the rows, none of them selected. `help` holds each row's help
  // text ("" for none); without it no row has any.
  void set_rows(const QStringList& rows, const QStringList& help = {});
  int row_count() const;
  // The selected row, or -1.
  int selected_row() const;
  void select_row(int row);

 signals:
  void rowClicked(int row);

 private:
  void show_help_of(int row);

  QListWidget* list_;
  QLabel* help_;
  QLabel* footer_;
  QStringList help_texts_;
  QSize list_size_;
};

}  // namespace kiv::ide
