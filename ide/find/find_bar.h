// The find and replace bar above the program text (Ctrl+F, Ctrl+H).
//
// While it is open, every occurrence of the searched text is marked in the
// editor and the current one more strongly; the count reads "{i}/{n}".
// Next and previous wrap around the text. The marks follow every edit of
// the text. Replacing all is one undoable edit. Esc closes the bar and
// gives the keyboard back to the editor.
#pragma once

#include <QFrame>
#include <QList>

#include "ide/find/text_matches.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kiv::ide {

class EditorView;

class FindBar : public QFrame {
  Q_OBJECT
 public:
  explicit FindBar(EditorView* editor, QWidget* parent = nullptr);

  QLineEdit* search_field() const { return search_; }
  QLineEdit* replace_field() const { return replace_; }
  QLabel* count_label() const { return count_; }
  const QList<TextMatch>& matches() const { return matches_; }
  // The current match's index, or -1.
  int current() const { return current_; }
  bool replace_shown() const;

 public slots:
  // Opens the bar with the search field only; a selection within one line
  // becomes the searched text.
  void open_find();
  // Opens the bar with the replace field too.
  void open_replace();
  void close_bar();
  void find_next();
  void find_previous();
  // Replaces the current match and moves to the next one.
  void replace_one();
  void replace_all();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open(bool with_replace);
  void search_from(int position);
  void refresh_after_edit();
  void select_current();
  void show_marks();
  void show_count();

  EditorView* editor_;
  QLineEdit* search_;
  QLineEdit* replace_;
  QLabel* count_;
  QWidget* replace_row_;
  QList<TextMatch> matches_;
  int current_ = -1;
  bool editing_ = false;  // our own replacements are not edits to follow
};

}  // namespace kiv::ide
