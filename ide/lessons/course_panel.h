// The "📚 课程" tab beside the project panel: every lesson at once (the
// shipped course, then the teacher's folder chosen with "选择课程文件夹"),
// ✅ beside those passed. Choosing one shows it; "开始这一课" opens the
// child's own copy of its starter (kept per lesson, so coming back finds
// their work); "✔ 检查" checks the editor's program on a worker and shows
// each check as ✅ or ❌ with its reason, then 🎉 and "下一课" when all pass.
#pragma once

#include <memory>
#include <vector>

#include <QFrame>
#include <QString>

#include "ide/lessons/lesson_library.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace kiv::lessons {
struct ProgramOutcome;
}

namespace kiv::ide {

class CourseState;
class LessonCheckRunner;
class ProgramDocument;

struct CourseFolders {
  QString shipped;  // the course in the box
  QString copies;   // the child's programs (~/KIV/课程)
  QString state;    // the progress file
};

// The course folders of the user: the installation's lessons, ~/KIV/课程
// and the progress file in the data folder.
CourseFolders user_course_folders(const QString& application_folder);

class CoursePanel : public QFrame {
  Q_OBJECT
 public:
  // When the lessons are read and listed: at once, or when the panel is
  // first shown (the window's tab, which most starts never open: the list
  // of titles alone is hundreds of Chinese glyphs).
  enum class Loading { AT_ONCE, WHEN_SHOWN };

  CoursePanel(const CourseFolders& folders, ProgramDocument* doc, QWidget* parent = nullptr,
              Loading loading = Loading::AT_ONCE);
  ~CoursePanel() override;

  QListWidget* lesson_list() const { return list_; }
  QTextBrowser* lesson_view() const { return view_; }
  QPushButton* start_button() const { return start_; }
  QPushButton* check_button() const { return check_; }
  QPushButton* next_button() const { return next_; }
  QPushButton* folder_button() const { return folder_button_; }
  QLabel* results() const { return results_; }
  const std::vector<LessonEntry>& lessons() const { return entries_; }
  // The lesson shown, or null.
  const LessonEntry* current() const;

 public slots:
  void select_lesson(int index);
  // The lessons of the teacher's folder join the list (and are remembered).
  void set_teacher_folder(const QString& folder);
  void start_lesson();
  void check_program();

 signals:
  // The child's copy of a lesson is ready to be loaded into the editor.
  void programRequested(const QString& path);
  // A line for the output panel (a copy that could not be written).
  void logged(const QString& text);

 private:
  void showEvent(QShowEvent* event) override;
  void load();
  void reload();
  void show_outcome(const lessons::ProgramOutcome& outcome);
  void choose_folder();
  void next_lesson();

  CourseFolders folders_;
  ProgramDocument* doc_;
  std::unique_ptr<CourseState> state_;
  LessonCheckRunner* runner_;
  std::vector<LessonEntry> entries_;
  int current_ = -1;
  bool loaded_ = false;
  QString checked_key_;  // the lesson of the check running
  QListWidget* list_;
  QPushButton* folder_button_;
  QTextBrowser* view_;
  QPushButton* start_;
  QPushButton* check_;
  QLabel* results_;
  QPushButton* next_;
};

}  // namespace kiv::ide
