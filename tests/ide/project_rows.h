// The project panel's rows as text, for tests that compare what it shows.
#pragma once

#include <QModelIndex>
#include <QStringList>

#include "ide/project/project_model.h"

namespace kiv::test {

// Every row, depth-first, indented two blanks per level.
inline QStringList rows(const ide::ProjectModel& model, const QModelIndex& parent = {}, int depth = 0) {
  QStringList out;
  for (int r = 0; r < model.rowCount(parent); ++r) {
    const QModelIndex i = model.index(r, 0, parent);
    out << QString(2 * depth, QLatin1Char(' ')) + i.data().toString();
    out << rows(model, i, depth + 1);
  }
  return out;
}

// The first row, depth-first, that reads `text`.
inline QModelIndex find_row(const ide::ProjectModel& model, const QString& text, const QModelIndex& parent = {}) {
  for (int r = 0; r < model.rowCount(parent); ++r) {
    const QModelIndex i = model.index(r, 0, parent);
    if (i.data().toString() == text) return i;
    if (QModelIndex deeper = find_row(model, text, i); deeper.isValid()) return deeper;
  }
  return {};
}

}  // namespace kiv::test
