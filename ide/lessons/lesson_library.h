// The lessons the course tab lists: the shipped course and a teacher's
// folder, each lesson a Markdown file read as UTF-8 (or, like programs,
// strictly as GBK) and parsed by the core.
#pragma once

#include <vector>

#include <QString>

#include "core/lessons/lesson.h"

namespace kiv::ide {

struct LessonEntry {
  QString path;       // the lesson file
  QString key;        // names the lesson in the progress record
  QString copy_path;  // the child's own program for it
  lessons::ParsedLesson parsed;

  // The title, or the file name of a lesson that cannot be used.
  QString title() const;
  // What the course tab shows: the lesson, or what is wrong with the file.
  QString markdown() const;
};

// The lessons of `folder` (its .md files, by name). `group` keeps apart
// lessons of different folders with the same file name: it prefixes their
// keys and is the sub-folder of `copies` their programs go to ("" for the
// shipped course).
std::vector<LessonEntry> load_lessons(const QString& folder, const QString& group, const QString& copies);

}  // namespace kiv::ide
