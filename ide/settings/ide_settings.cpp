/*
 * Maps each remembered value to one key of an ini file through a single QSettings object. The
 * setters store what they are given, and the checks sit in the getters, because the file can also
 * be edited by hand. QSettings may hold changes back for a while; sync forces them out.
 */
#include "ide/settings/ide_settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "ide/settings/recent_files.h"

namespace kiv::ide {

namespace {

const QString GEOMETRY_KEY = QStringLiteral("window/geometry");
const QString ZOOM_KEY = QStringLiteral("editor/zoom");
const QString FOLDER_KEY = QStringLiteral("project/folder");
const QString COLUMNS_KEY = QStringLiteral("window/columns");
const QString RECENT_KEY = QStringLiteral("files/recent");

// A missing key fails the conversion just as text such as "abc" does, so a stored 0 stays distinct
// from no value.
std::optional<int> read_int(const QSettings& s, const QString& key) {
  bool ok = false;
  const int value = s.value(key).toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

QString user_settings_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kiv/kiv-ide.ini");
}

IdeSettings::IdeSettings(const QString& path) : store_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
IdeSettings::~IdeSettings() = default;

QByteArray IdeSettings::window_geometry() const { return store_->value(GEOMETRY_KEY).toByteArray(); }

void IdeSettings::set_window_geometry(const QByteArray& geometry) { store_->setValue(GEOMETRY_KEY, geometry); }

std::optional<int> IdeSettings::zoom() const { return read_int(*store_, ZOOM_KEY); }

void IdeSettings::set_zoom(int points) { store_->setValue(ZOOM_KEY, points); }

std::optional<QString> IdeSettings::project_folder() const {
  const QString folder = store_->value(FOLDER_KEY).toString();
  // A missing key reads as an empty string, so storing an empty folder amounts to having none.
  return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
}

void IdeSettings::set_project_folder(const QString& folder) { store_->setValue(FOLDER_KEY, folder); }

std::optional<ColumnWidths> IdeSettings::column_widths() const {
  const QVariantList list = store_->value(COLUMNS_KEY).toList();
  if (list.size() != 3) return std::nullopt;
  int w[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    w[i] = list[i].toInt(&ok);
    // One bad width discards the whole list: 200, -1, 300 reads as absent. Zero is accepted.
    if (!ok || w[i] < 0) return std::nullopt;
  }
  return ColumnWidths{w[0], w[1], w[2]};
}

void IdeSettings::set_column_widths(const ColumnWidths& widths) {
  // The order must match the one column_widths reads back by position.
  store_->setValue(COLUMNS_KEY, QVariantList{widths.project, widths.editor, widths.stage});
}

void IdeSettings::forget_column_widths() { store_->remove(COLUMNS_KEY); }

QStringList IdeSettings::recent_files() const {
  QStringList files = store_->value(RECENT_KEY).toStringList();
  // Empty and repeated entries go before the cut, so twelve entries with two repeats still give
  // ten.
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, MAX_RECENT_FILES);
}

void IdeSettings::set_recent_files(const QStringList& files) { store_->setValue(RECENT_KEY, files); }

void IdeSettings::sync() { store_->sync(); }

}  // namespace kiv::ide
