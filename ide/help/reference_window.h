// The statement reference (F1): a window "KIV 语句参考" listing every help
// entry with its explanation and example, and a search field that keeps only
// the entries whose title, explanation or example holds the search text.
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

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

  // Shows the window in front, the search field ready for typing.
  void present();

 private:
  void filter(const QString& text);

  QLineEdit* search_;
  QListWidget* list_;
};

}  // namespace kiv::ide
