// The help on every statement form of the language, as the reference
// entries of the core (core/model/reference.h) write it: a short
// explanation written for a ten-year-old and one example line. The editor
// shows an entry in the tooltip of a statement, completion beside its list,
// and the reference window (F1) lists them all.
//
// Which entry a line gets is decided by patterns on the line's trimmed text,
// not by the grammar: help is most wanted on a line the parser rejects. Of
// the entries whose pattern matches, the one matching the longest start of
// the line wins (print(str a) is the variable print, not plain print).
#pragma once

#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kiv::ide {

struct StatementHelp {
  QString title;        // the form's name and its keyword
  QString explanation;  // in Chinese, for a child
  QString example;      // one line, as written in a program
  // What the example needs above it (imports, the object it names) and
  // below it (a block's body), so that it parses in a program of its own.
  QStringList before;
  QStringList after;
  QRegularExpression recognises;  // on the trimmed line; invalid: no line gets this entry
};

// Every entry, in the order the reference lists them.
const std::vector<StatementHelp>& statement_help();

// The entry with this title (the words table names entries so), or null.
const StatementHelp* help_titled(QStringView title);

// The entry for a program line, or null.
const StatementHelp* help_for_line(QStringView line);

// The example as a whole program: the entry line, the lines it needs above
// it, the example and the lines it needs below it.
QString example_program(const StatementHelp& help);

}  // namespace kiv::ide
