// What the IDE remembers between starts, in the user's configuration folder
// ($XDG_CONFIG_HOME/kiv/kiv-ide.ini): the window's size and place, the
// zoom, the project folder, the widths of the three columns and the recent
// files. Each value read back is checked; a missing or unusable one reads
// as absent, and the IDE then starts with its built-in value.
#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ide/layout/column_layout.h"

class QSettings;

namespace kiv::ide {

// The user's settings file.
QString user_settings_path();

class IdeSettings {
 public:
  // Settings kept in the ini file at `path`.
  explicit IdeSettings(const QString& path);
  ~IdeSettings();

  QByteArray window_geometry() const;
  void set_window_geometry(const QByteArray& geometry);

  std::optional<int> zoom() const;
  void set_zoom(int points);

  std::optional<QString> project_folder() const;
  void set_project_folder(const QString& folder);

  std::optional<ColumnWidths> column_widths() const;
  void set_column_widths(const ColumnWidths& widths);
  void forget_column_widths();

  QStringList recent_files() const;
  void set_recent_files(const QStringList& files);

  // Writes what was set to the file now.
  void sync();

 private:
  std::unique_ptr<QSettings> store_;
};

}  // namespace kiv::ide
