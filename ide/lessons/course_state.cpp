/*
 * Holds the passed lesson keys and the teacher's folder in memory and mirrors them in one JSON
 * file. The constructor reads the file once, and every later change writes the whole record again
 * through save().
 */
#include "ide/lessons/course_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "ide/files/program_file.h"

namespace kiv::ide {

QString user_course_state_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kiv/course.json");
}

CourseState::CourseState(QString path) : path_(std::move(path)) {
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly)) return;
  // Text that is not valid JSON gives an empty object, so both fields simply stay empty.
  const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
  for (const QJsonValue& v : o.value(QStringLiteral("passed")).toArray())
    if (v.isString()) passed_.insert(v.toString());
  teacher_folder_ = o.value(QStringLiteral("teacher_folder")).toString();
}

void CourseState::mark_passed(const QString& key) {
  // Passing a lesson again changes nothing, so the file is not rewritten.
  if (passed_.contains(key)) return;
  passed_.insert(key);
  save();
}

void CourseState::set_teacher_folder(const QString& folder) {
  teacher_folder_ = folder;
  save();
}

// A progress record that cannot be written costs the ✅ marks of a later
// start, never the child's programs: nothing else is done about it.
void CourseState::save() const {
  QJsonArray passed;
  QStringList keys(passed_.begin(), passed_.end());
  // A QSet has no fixed order; sorting makes equal sets give equal files.
  keys.sort();
  for (const QString& k : keys) passed.append(k);
  QJsonObject o{{QStringLiteral("passed"), passed}, {QStringLiteral("teacher_folder"), teacher_folder_}};
  QDir().mkpath(QFileInfo(path_).absolutePath());
  write_file_atomically(path_, QJsonDocument(o).toJson());
}

}  // namespace kiv::ide
