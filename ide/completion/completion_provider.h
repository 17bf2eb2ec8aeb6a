// What completion offers for the text before the cursor: statement
// templates whose text begins with the word just typed, or, after "key(",
// the key names. Fixed tables, independent of the grammar.
#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>
#include <QStringView>

namespace kiv::ide {

struct Suggestion {
  QString insert;
  QString label;
  // The list row: the insert text, four blanks, "·", a blank and the label.
  QString row_text() const;
  bool operator==(const Suggestion&) const = default;
};

extern const std::array<Suggestion, 18> SUGGESTIONS;
extern const std::array<QString, 19> KEY_NAMES;

// The entries to show for the line text up to the cursor, in table order;
// nothing when the list should close.
std::optional<QList<Suggestion>> suggestions_for(QStringView before_cursor);

// How many characters before the cursor accepting an entry replaces: "key("
// and the partial key name, or the typed word (possibly none).
int typed_length(QStringView before_cursor);

}  // namespace kiv::ide
