/*
 * Lists the lessons, shows the chosen one, writes its starter copy and has the editor's text
 * checked against it. reload() fills entries_ and the list together; current_ is an index into
 * entries_, and lesson rows carry the same index because heading rows shift the row numbers. A
 * check goes to the runner and comes back through show_outcome(), which uses checked_key_ to tell
 * whether its lesson is still the one shown. A pass is stored in the CourseState first, so that
 * the reload() after it draws the new mark.
 */
#include "ide/lessons/course_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ide/dialogs/file_dialog_look.h"
#include "ide/files/program_document.h"
#include "ide/files/program_file.h"
#include "ide/lessons/course_state.h"
#include "ide/lessons/lesson_check_runner.h"
#include "ide/project/user_folder.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QString CHECK_TEXT = QStringLiteral("✔ 检查");
const QString CHECKING_TEXT = QStringLiteral("检查中…");
constexpr int kEntryRole = Qt::UserRole;  // index into the entries; none for group rows

QPushButton* panel_button(const QString& text, const ui::ButtonColors& colors, QWidget* parent) {
  QPushButton* b = ui::flat_button(text, colors, ui::ui_font(9), parent);
  b->setAccessibleName(text);
  return b;
}

// Without the selectable flag the heading cannot be picked, and without kEntryRole data the
// handlers can tell it from a lesson.
void add_group_row(QListWidget* list, const QString& text) {
  auto* row = new QListWidgetItem(text, list);
  row->setFlags(Qt::ItemIsEnabled);
  QFont f = row->font();
  f.setBold(true);
  row->setFont(f);
}

// The results label shows rich text, so a "<" in a check's wording has to be escaped or it would
// start a tag.
QString escaped(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

}  // namespace

CourseFolders user_course_folders(const QString& application_folder) {
  return {QDir(application_folder).filePath(QStringLiteral("lessons")),
          QDir(user_programs_folder()).filePath(QStringLiteral("课程")), user_course_state_path()};
}

CoursePanel::CoursePanel(const CourseFolders& folders, ProgramDocument* doc, QWidget* parent, Loading loading)
    : QFrame(parent),
      folders_(folders),
      doc_(doc),
      state_(std::make_unique<CourseState>(folders.state)),
      runner_(new LessonCheckRunner(this)),
      list_(new QListWidget(this)),
      folder_button_(panel_button(QStringLiteral("选择课程文件夹"), ui::COMMON_BUTTON, this)),
      view_(new QTextBrowser(this)),
      start_(panel_button(QStringLiteral("开始这一课"), ui::COMMON_BUTTON, this)),
      check_(panel_button(CHECK_TEXT, ui::RUN_BUTTON, this)),
      results_(new QLabel(this)),
      next_(panel_button(QStringLiteral("下一课"), ui::RUN_BUTTON, this)) {
  ui::fill_background(this, ui::color::window);
  list_->setAccessibleName(QStringLiteral("📚 课程"));
  list_->setFont(ui::ui_font(9));
  view_->setAccessibleName(QStringLiteral("这一课"));
  view_->setOpenExternalLinks(true);
  results_->setWordWrap(true);
  results_->setTextFormat(Qt::RichText);
  results_->setFont(ui::ui_font(9));
  results_->setStyleSheet(QStringLiteral("color: #dddddd; padding: 2px;"));
  next_->hide();
  start_->setEnabled(false);
  check_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(start_);
  buttons->addWidget(check_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(list_, 2);
  layout->addWidget(folder_button_);
  layout->addWidget(view_, 3);
  layout->addLayout(buttons);
  layout->addWidget(results_);
  layout->addWidget(next_);

  // When nothing is current the row is -1 and item() gives null; a heading fails the isValid()
  // test. Either way the lesson shown stays as it is.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    const QListWidgetItem* item = list_->item(row);
    if (item && item->data(kEntryRole).isValid()) select_lesson(item->data(kEntryRole).toInt());
  });
  connect(folder_button_, &QPushButton::clicked, this, &CoursePanel::choose_folder);
  connect(start_, &QPushButton::clicked, this, &CoursePanel::start_lesson);
  connect(check_, &QPushButton::clicked, this, &CoursePanel::check_program);
  connect(next_, &QPushButton::clicked, this, &CoursePanel::next_lesson);
  connect(runner_, &LessonCheckRunner::finished, this, &CoursePanel::show_outcome);
  if (loading == Loading::AT_ONCE) load();
}

// Defined here because the header only declares CourseState, and the unique_ptr needs the complete
// type to delete it.
CoursePanel::~CoursePanel() = default;

void CoursePanel::showEvent(QShowEvent* event) {
  // Loads on the first showing only, so coming back to the tab keeps the chosen lesson and its
  // results. A panel built with AT_ONCE has loaded_ set already.
  if (!loaded_) load();
  QFrame::showEvent(event);
}

void CoursePanel::load() {
  loaded_ = true;
  reload();
  select_lesson(0);
}

// The pointer leads into entries_, so it must not be kept across a reload(), which replaces the
// vector.
const LessonEntry* CoursePanel::current() const {
  return current_ >= 0 && current_ < static_cast<int>(entries_.size()) ? &entries_[current_] : nullptr;
}

void CoursePanel::reload() {
  entries_ = load_lessons(folders_.shipped, QString(), folders_.copies);
  const size_t shipped = entries_.size();
  const QString teacher = state_->teacher_folder();
  if (!teacher.isEmpty()) {
    // fileName() is empty for a path that ends in a slash, such as a root folder. The fallback
    // name matters because an empty group would give these lessons the keys and copy paths of the
    // shipped course.
    const QString group = QFileInfo(teacher).fileName();
    for (LessonEntry& e : load_lessons(teacher, group.isEmpty() ? QStringLiteral("老师") : group, folders_.copies))
      entries_.push_back(std::move(e));
  }
  // Setting the current item below would otherwise reach select_lesson() through
  // currentRowChanged, which clears the results and hides the next button.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i == 0 && shipped > 0) add_group_row(list_, QStringLiteral("KIV 课程"));
    // `shipped` is also the index of the first teacher's lesson: after 3 shipped ones the heading
    // goes before entry 3. With no shipped lessons it opens the list, and with no teacher's
    // lessons i never gets there, so no heading is left standing alone.
    if (i == shipped) add_group_row(list_, QStringLiteral("老师的课程：") + QFileInfo(teacher).fileName());
    const LessonEntry& e = entries_[i];
    const QString mark = !e.parsed.lesson        ? QStringLiteral("⚠ ")
                         : state_->passed(e.key) ? QStringLiteral("✅ ")
                                                 : QStringLiteral("    ");
    auto* row = new QListWidgetItem(mark + e.title(), list_);
    row->setData(kEntryRole, static_cast<int>(i));
    row->setToolTip(e.path);
    if (static_cast<int>(i) == current_) list_->setCurrentItem(row);
  }
}

void CoursePanel::select_lesson(int index) {
  // This also covers load() when no lessons were found and next_lesson() at the end of the list.
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  current_ = index;
  const LessonEntry& e = entries_[index];
  // Relative image paths in the lesson resolve against its own folder, so the search path is set
  // before the text.
  view_->setSearchPaths({QFileInfo(e.path).absolutePath()});
  view_->setMarkdown(e.markdown());
  const bool usable = e.parsed.lesson.has_value();
  start_->setEnabled(usable);
  // A check still running for another lesson keeps the button off; show_outcome() turns it on
  // again.
  check_->setEnabled(usable && !runner_->running());
  results_->clear();
  next_->hide();
  // The row is looked up by its stored index: with 3 shipped lessons, the teacher's first is entry
  // 3 but row 5, after two headings.
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    if (item->data(kEntryRole).isValid() && item->data(kEntryRole).toInt() == index) {
      // Moving the current row here must not call select_lesson() a second time.
      const QSignalBlocker quiet(list_);
      list_->setCurrentItem(item);
    }
  }
}

void CoursePanel::set_teacher_folder(const QString& folder) {
  state_->set_teacher_folder(folder);
  // Before the first load it is enough to store the folder, as load() reads it from the state
  // later.
  if (loaded_) reload();
}

void CoursePanel::choose_folder() {
  const QString folder = ask_folder(this, QStringLiteral("选择课程文件夹"), state_->teacher_folder());
  if (!folder.isEmpty()) set_teacher_folder(folder);
}

// The child's copy is written once, from the starter; from then on it is
// theirs, and starting the lesson again opens it as they left it.
void CoursePanel::start_lesson() {
  const LessonEntry* e = current();
  if (!e || !e->parsed.lesson) return;
  if (!QFileInfo::exists(e->copy_path)) {
    // The copies folder, or the teacher's sub-folder in it, may not exist yet.
    QDir().mkpath(QFileInfo(e->copy_path).absolutePath());
    const QString error =
        write_program_file(e->copy_path, QString::fromStdString(e->parsed.lesson->starter), ByteOrderMark::Absent);
    if (!error.isEmpty()) {
      emit logged(QStringLiteral("无法创建这一课的程序：") + error);
      return;
    }
  }
  emit programRequested(e->copy_path);
}

void CoursePanel::check_program() {
  const LessonEntry* e = current();
  if (!e || !e->parsed.lesson || runner_->running()) return;
  check_->setEnabled(false);
  check_->setText(CHECKING_TEXT);
  results_->setText(QStringLiteral("正在运行你的程序……"));
  // The key is kept, not the index or a pointer, because entries_ can be rebuilt or another lesson
  // chosen before the outcome arrives.
  checked_key_ = e->key;
  next_->hide();
  // The check gets the text the document holds now, not the copy on disk.
  runner_->start(*e->parsed.lesson, doc_->text());
}

void CoursePanel::show_outcome(const lessons::ProgramOutcome& outcome) {
  check_->setText(CHECK_TEXT);
  // The lesson shown by now may be another one, even one that could not be parsed, so the button
  // follows the current entry.
  check_->setEnabled(current() && current()->parsed.lesson);
  // Recorded under the key the check began with, and before either reload() below, which reads the
  // marks from state_.
  if (outcome.passed) state_->mark_passed(checked_key_);
  // The child went on to another lesson meanwhile: its ✅ is all they see.
  if (!current() || current()->key != checked_key_) return reload();
  QString html;
  for (const lessons::CheckOutcome& c : outcome.checks) {
    html += (c.passed ? QStringLiteral("✅ ") : QStringLiteral("❌ ")) + escaped(c.check);
    if (!c.passed) html += QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;") + escaped(c.detail);
    html += QStringLiteral("<br>");
  }
  if (outcome.passed) {
    html += QStringLiteral("<b>🎉 全部通过，太棒了！</b>");
    reload();
    // Asked after reload(), which may change the number of entries. On the last of 5 lessons
    // current_ is 4, and 4 + 1 < 5 fails, so the button stays hidden.
    next_->setVisible(current_ + 1 < static_cast<int>(entries_.size()));
  }
  results_->setText(html);
}

void CoursePanel::next_lesson() { select_lesson(current_ + 1); }

}  // namespace kiv::ide
