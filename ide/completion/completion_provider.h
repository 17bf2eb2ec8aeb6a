// What completion offers for the text before the cursor: statement
// templates whose text begins with the word just typed, or, after "key(",
// the key names. The templates are those of the language's words
// (core/model/words.h), in its order, each written so that it parses where
// it belongs.
//
// The language has no key(...) form: a program reads the keys pressed with
// `k = <key>` and compares the text it got. So a key entry inserts that
// text as a literal, "w" for the w key and "[Left]" for the left arrow,
// ready for `if k = "w":`.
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

struct KeyName {
  QString name;  // as offered after "key("
  QString read;  // what a key read gives for the key
};

// Every template, in the words table's order.
const QList<Suggestion>& suggestions();
extern const std::array<KeyName, 18> KEY_NAMES;

// The entry of one key: its read text in quotes, labelled "按键 " + name.
Suggestion key_entry(const KeyName& key);

// The entries to show for the line text up to the cursor, in table order;
// nothing when the list should close.
std::optional<QList<Suggestion>> suggestions_for(QStringView before_cursor);

// How many characters before the cursor accepting an entry replaces: "key("
// and the partial key name, or the typed word (possibly none).
int typed_length(QStringView before_cursor);

}  // namespace kiv::ide
