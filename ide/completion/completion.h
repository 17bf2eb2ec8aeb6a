// Completion in the editor: decides when to offer the list, keeps the
// entries shown, steers the selection with the editor's keys and replaces
// the typed partial text by the chosen entry.
//
// No row looks chosen until Up, Down or the mouse chooses one, and Return
// accepts only an entry the user chose. A list that merely popped up while
// the user paused must not swallow the line break of a finished line, so
// without a choice Return closes the list and the line break goes in. Tab
// accepts at once (the first row when none was chosen).
//
// An accepted template has its first placeholder selected, so typing
// replaces it; Tab then goes on to the next (placeholder_tour.h).
//
// The popup is created the first time a list is shown and afterwards only
// hidden and shown; it is shown exactly while it displays `items()`.
#pragma once

#include <QList>
#include <QObject>

#include "ide/completion/completion_provider.h"
#include "ide/completion/placeholder_tour.h"

class QPlainTextEdit;

namespace kiv::ide {

class CompletionPopup;

class Completion : public QObject {
  Q_OBJECT
 public:
  explicit Completion(QPlainTextEdit* editor, QObject* parent = nullptr);

  // Null until a list was first shown.
  CompletionPopup* popup() const { return suggest_; }
  const QList<Suggestion>& items() const { return suggest_items_; }
  bool is_shown() const;

 public slots:
  // Shows the entries for the text before the cursor, or closes the list.
  void maybe_suggest();
  void close_suggest();

 public:
  // Each returns whether it consumed the key.
  bool accept_suggest(int clicked_row = -1);
  bool on_arrow_up();
  bool on_arrow_down();
  // Accepts the entry chosen with Up or Down; otherwise closes the list and
  // lets the line break through.
  bool on_enter();
  // Selects the next placeholder of the template accepted last; false when
  // there is none (Tab then indents as usual).
  bool next_placeholder();

 signals:
  // An entry went into the text.
  void accepted();

 private:
  void show_suggest();
  void place_popup();
  QString line_before_cursor() const;
  bool move_selection(int step);

  QPlainTextEdit* editor_;
  CompletionPopup* suggest_ = nullptr;
  QList<Suggestion> suggest_items_;
  // Up or Down was pressed since the entries were shown.
  bool chosen_ = false;
  PlaceholderTour tour_;
};

}  // namespace kiv::ide
