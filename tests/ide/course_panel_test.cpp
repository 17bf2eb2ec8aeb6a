// The course tab as a child uses it: start a lesson (their own copy, kept
// when they come back), check a wrong and a right program without the
// window waiting, and find the lesson passed after a restart; a teacher's
// folder joins the list and is remembered.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "ide/files/program_document.h"
#include "ide/lessons/course_panel.h"
#include "settings_apart.h"

namespace {

// Both tests vary this text by replacing part of its heading, so "第 1 课：打印" must stay spelled as
// it is here or the replacements silently do nothing.
const char* kLesson =
    "# 第 1 课：打印\n\n打印 15。\n\n```kiv starter\n/being/\n```\n\n"
    "```kiv answer\n/being/\nprint(\"15\")\n```\n\n## 检查\n- 输出有: 15\n- 没有错误\n";

// A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
// carries on.
void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A file that can't be opened reads as empty, so a missing copy shows up as a failed comparison.
QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

class CoursePanelTest : public QObject {
  Q_OBJECT

 private slots:
  void startCheckAndProgressKept() {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const kiv::ide::CourseFolders folders{home.filePath("share/lessons"), home.filePath("KIV/课程"),
                                          home.filePath("data/kiv/course.json")};
    write(folders.shipped + "/01-print.md", kLesson);
    write(folders.shipped + "/02-more.md", QByteArray(kLesson).replace("第 1 课", "第 2 课"));
    kiv::ide::ProgramDocument doc;
    // Held by pointer so that it can be destroyed halfway through, before a second panel is built
    // on the same folders.
    auto panel = std::make_unique<kiv::ide::CoursePanel>(folders, &doc);
    QCOMPARE(panel->lessons().size(), size_t{2});
    QVERIFY(panel->lesson_view()->toMarkdown().contains("打印 15"));
    QVERIFY2(!panel->lesson_view()->toMarkdown().contains("print(\"15\")"), "the answer is never shown");

    // Starting writes the starter once; coming back opens the child's work.
    QSignalSpy opened(panel.get(), &kiv::ide::CoursePanel::programRequested);
    const QString copy = folders.copies + "/01-print.ikv";
    panel->start_button()->click();
    // takeFirst() needs the signal to have arrived already, so the click itself must emit it.
    QCOMPARE(opened.takeFirst().at(0).toString(), copy);
    QCOMPARE(read(copy), QByteArray("/being/\n"));
    // Stands for the child's edit: if the second click wrote the starter again, the read below
    // would give just "/being/\n".
    write(copy, "/being/\nprint(\"1\")\n");
    panel->start_button()->click();
    QCOMPARE(read(copy), QByteArray("/being/\nprint(\"1\")\n"));

    // Changes only the document, so the file on disk still holds print("1"), which the last read
    // of the copy relies on.
    doc.replace_text("/being/\nprint(\"14\")\n");
    panel->check_button()->click();
    // Looked at before any event is processed, so the click itself must disable the button; the
    // wait below then lets the check finish.
    QVERIFY2(!panel->check_button()->isEnabled(), "one check at a time, while the window goes on");
    QTRY_VERIFY(panel->check_button()->isEnabled());
    QVERIFY(panel->results()->text().contains("❌ 输出有: 15"));
    QVERIFY(panel->results()->text().contains("还没有打印出 15"));
    QVERIFY(panel->next_button()->isHidden());

    // 10 + 5 gives 15 by another route than the lesson's answer, so passing depends on the output
    // and not on matching text.
    doc.replace_text("/being/\nn = 10 + 5\nprint(str n)\n");
    panel->check_button()->click();
    QTRY_VERIFY(panel->results()->text().contains("🎉"));
    QVERIFY(!panel->next_button()->isHidden());
    QVERIFY(rows(panel->lesson_list()).contains("✅ 第 1 课：打印"));
    panel->next_button()->click();
    // The key is the file name without its ending: 02-more.md gives "02-more".
    QCOMPARE(panel->current()->key, QString("02-more"));
    QVERIFY2(read(copy).contains("print(\"1\")"), "checking never touches the child's file");

    // A teacher's folder joins the list; both are there after a restart.
    write(home.filePath("class/a.md"), QByteArray(kLesson).replace("第 1 课：打印", "老师的一课"));
    panel->set_teacher_folder(home.filePath("class"));
    // The first panel is gone before the next one is built, so the tick and the teacher's folder
    // must come from what was stored.
    panel.reset();
    kiv::ide::CoursePanel again(folders, &doc);
    const QStringList shown = rows(again.lesson_list());
    QVERIFY2(shown.contains("✅ 第 1 课：打印"), qPrintable(shown.join('\n')));
    // A lesson not yet passed has four blanks where the tick would be.
    QVERIFY(shown.contains("    第 2 课：打印"));
    QVERIFY(shown.contains("    老师的一课"));
    // The teacher's lessons come last, and their copies go in a subfolder named after the folder:
    // class/a.md becomes class/a.ikv.
    QCOMPARE(again.lessons().back().copy_path, folders.copies + "/class/a.ikv");
  }

  void malformedLessonSaysWhere() {
    QTemporaryDir home;
    const kiv::ide::CourseFolders folders{home.filePath("lessons"), home.filePath("copies"), home.filePath("s.json")};
    write(folders.shipped + "/bad.md", "# 坏的一课\n```kiv starter\n/being/\n```\n## 检查\n- 输出包括: 3\n");
    kiv::ide::ProgramDocument doc;
    kiv::ide::CoursePanel panel(folders, &doc);
    QVERIFY(panel.lesson_view()->toMarkdown().contains("第 6 行：看不懂这条检查"));
    QVERIFY(!panel.start_button()->isEnabled());
    QVERIFY(!panel.check_button()->isEnabled());
  }
};

QTEST_MAIN(CoursePanelTest)
#include "course_panel_test.moc"
