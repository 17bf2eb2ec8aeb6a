// The project panel shown on its own, and its rows as text, for tests that
// compare what it shows.
#pragma once

#include <QByteArray>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "ide/files/program_document.h"
#include "ide/project/project_model.h"
#include "ide/project/project_panel.h"
#include "test_support.h"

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

// A project panel in a shown window of its own, with an application folder
// of its own; `pinned_list` is the pinned list's contents before the panel
// starts, if any.
struct ShownProjectPanel {
  QTemporaryDir app;
  QWidget window;
  ide::ProgramDocument doc;
  ide::ProjectPanel* panel;

  explicit ShownProjectPanel(const QByteArray& pinned_list = {}) {
    if (!pinned_list.isEmpty()) write_file(app.filePath(".kiv_pinned.txt"), pinned_list);
    panel = new ide::ProjectPanel(app.path(), &doc, &window);
    window.resize(300, 400);
    panel->resize(300, 400);
    window.show();
  }
  ide::ProjectModel& model() const { return *panel->model(); }
  QString pinned_list() const { return app.filePath(".kiv_pinned.txt"); }
};

}  // namespace kiv::test
