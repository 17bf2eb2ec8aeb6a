// What the course tab remembers between starts, in the user's data folder
// ($XDG_DATA_HOME/kiv/course.json, beside the recovery files): the lessons
// passed, and the teacher's lesson folder. A missing or unreadable file
// reads as a fresh start.
#pragma once

#include <QSet>
#include <QString>

namespace kiv::ide {

// The user's course file.
QString user_course_state_path();

class CourseState {
 public:
  explicit CourseState(QString path);

  bool passed(const QString& key) const { return passed_.contains(key); }
  // Written at once: a passed lesson stays passed even if the IDE dies.
  void mark_passed(const QString& key);

  QString teacher_folder() const { return teacher_folder_; }
  void set_teacher_folder(const QString& folder);

 private:
  void save() const;

  QString path_;
  QSet<QString> passed_;
  QString teacher_folder_;
};

}  // namespace kiv::ide
