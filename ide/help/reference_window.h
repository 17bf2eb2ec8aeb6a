// The statement reference (F1): a window "KIV 语句参考" listing every help
// entry with its explanation and example, and a search field that keeps only
// the entries whose title, explanation or example holds the search text
// ("没有找到" when none does). Each entry's "试一试" asks for its example as
// a program of its own. Esc closes the window.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kiv::ide {

class ReferenceWindow : public QWidget {
  Q_OBJECT
 public:
  static inline const QString TITLE = QStringLiteral("KIV 语句参考");

  explicit ReferenceWindow(QWidget* owner);

  QLineEdit* search_field() const { return search_; }
  QListWidget* entries() const { return list_; }
  // The titles of the entries the search keeps, in order.
  QStringList shown_titles() const;
  // "没有找到", shown while the search keeps no entry.
  QLabel* nothing_found() const { return nothing_found_; }
  // The "试一试" button of entry `row`.
  QPushButton* try_button(int row) const;

  // Shows the window in front, the search field ready for typing.
  void present();

 signals:
  // "试一试": the example as a whole program.
  void exampleChosen(const QString& program);

 private:
  void filter(const QString& text);
  void add_try_button(QListWidgetItem* item, const QString& program);

  QLineEdit* search_;
  QListWidget* list_;
  QLabel* nothing_found_;
};

}  // namespace kiv::ide
