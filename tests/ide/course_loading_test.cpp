// The window's course tab reads its lessons when it is first shown: nothing
// is read before, and what it then lists is what a tab loaded at once lists,
// a teacher's folder chosen meanwhile included.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "ide/files/program_document.h"
#include "ide/lessons/course_panel.h"

namespace {

const char* kLesson =
    "# 第 1 课：打印\n\n打印 15。\n\n```kiv starter\n/being/\n```\n\n"
    "```kiv answer\n/being/\nprint(\"15\")\n```\n\n## 检查\n- 输出有: 15\n";

void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

class CourseLoadingTest : public QObject {
  Q_OBJECT

 private slots:
  void readWhenFirstShown_data() {
    QTest::addColumn<bool>("teacher");  // a teacher's folder chosen before the tab is shown
    QTest::newRow("shipped lessons") << false;
    QTest::newRow("with a teacher's folder") << true;
  }

  void readWhenFirstShown() {
    QFETCH(bool, teacher);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const kiv::ide::CourseFolders folders{home.filePath("share/lessons"), home.filePath("KIV/课程"),
                                          home.filePath("data/course.json")};
    write(folders.shipped + "/01-print.md", kLesson);
    write(home.filePath("teacher/01-more.md"), QByteArray(kLesson).replace("第 1 课", "第 2 课"));
    kiv::ide::ProgramDocument doc;

    kiv::ide::CoursePanel later(folders, &doc, nullptr, kiv::ide::CoursePanel::Loading::WHEN_SHOWN);
    if (teacher) later.set_teacher_folder(home.filePath("teacher"));
    QVERIFY(later.lessons().empty());
    QCOMPARE(later.lesson_list()->count(), 0);
    QVERIFY(later.lesson_view()->toPlainText().isEmpty());

    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    kiv::ide::CoursePanel at_once(folders, &doc);
    QCOMPARE(later.lessons().size(), teacher ? size_t{2} : size_t{1});
    QCOMPARE(rows(later.lesson_list()), rows(at_once.lesson_list()));
    QCOMPARE(later.lesson_view()->toMarkdown(), at_once.lesson_view()->toMarkdown());
    QVERIFY(later.lesson_view()->toMarkdown().contains("打印 15"));

    // Shown again, it keeps what it shows.
    later.hide();
    later.select_lesson(static_cast<int>(later.lessons().size()) - 1);
    const QString shown = later.lesson_view()->toMarkdown();
    later.show();
    QCOMPARE(later.lesson_view()->toMarkdown(), shown);
  }
};

QTEST_MAIN(CourseLoadingTest)
#include "course_loading_test.moc"
