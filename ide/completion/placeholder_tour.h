// The placeholders of an inserted template, in the order Tab visits them.
// A template's placeholders are what the learner is meant to replace: the
// name "A", a number, or a word in Chinese ("次数", "条件"). After a
// template goes in, its first placeholder is selected, so typing replaces
// it; Tab selects the next one. The tour ends after the last placeholder,
// or as soon as the cursor has left the template's line.
#pragma once

#include <QList>
#include <QString>
#include <QTextCursor>

class QPlainTextEdit;

namespace kiv::ide {

struct Placeholder {
  int start = 0;  // in the template's text
  int length = 0;
  bool operator==(const Placeholder&) const = default;
};

// The placeholders of a template's text, left to right.
QList<Placeholder> placeholders_in(const QString& text);

class PlaceholderTour {
 public:
  // `text` went into the editor at `at`; selects its first placeholder.
  void begin(QPlainTextEdit& editor, int at, const QString& text);
  // Selects the next placeholder and returns true, or ends the tour and
  // returns false when there is none (or the cursor left the line).
  bool next(QPlainTextEdit& editor);
  bool active() const { return !left_.isEmpty(); }

 private:
  // Each spans its placeholder and follows the edits before it.
  QList<QTextCursor> left_;
};

}  // namespace kiv::ide
