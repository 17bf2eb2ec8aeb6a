// What the IDE remembers between starts: the settings file read back as
// written, unusable values ignored, the recent files, and a restarted
// window that comes back at its last size, zoom, folder and column widths.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ide/editor/zoom.h"
#include "ide/files/program_document.h"
#include "ide/layout/column_border.h"
#include "ide/layout/column_layout.h"
#include "ide/lessons/course_panel.h"
#include "ide/project/project_panel.h"
#include "ide/settings/ide_settings.h"
#include "ide/settings/recent_files.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::wait_until_idle;
using kiv::test::write_file;

namespace {

// Drags a column border by `dx` pixels, as the mouse does.
void drag(ide::ColumnBorder* border, int dx) {
  // Both points are in the border's own coordinates and start from its centre; a negative `dx`
  // drags to the left.
  const QPointF from(border->width() / 2.0, border->height() / 2.0);
  const QPointF to = from + QPointF(dx, 0);
  QMouseEvent press(QEvent::MouseButtonPress, from, border->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(border, &press);
  // A move names no button that changed, so the left button appears only among those held; the
  // release is the reverse. sendEvent delivers at once, so the whole drag has been handled when
  // this function returns.
  QMouseEvent move(QEvent::MouseMove, to, border->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(border, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, border->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(border, &release);
}

// Keeps the menu's order, so comparing the list also checks which file stands first and that no
// other entry is present.
QStringList menu_texts(QMenu* menu) {
  QStringList texts;
  for (QAction* a : menu->actions()) texts << a->text();
  return texts;
}

}  // namespace

// Each test that needs a settings file makes one in a temporary folder of its own, so no test
// depends on what another has stored. `data_` lasts as long as the test object and serves them
// all.
class SettingsTest : public QObject {
  Q_OBJECT
  QTemporaryDir data_;

 private slots:
  // Qt Test calls this once before the first test, so the windows built later find the scratch
  // folder in the environment.
  void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
  void valuesReadBackAsWritten();
  void unusableValuesReadAsAbsent();
  void recentFilesNewestFirstAtMostTen_data();
  void recentFilesNewestFirstAtMostTen();
  void restartedWindowComesBackAsLeft();
  void recentFilesMenuOpensAFile();
};

void SettingsTest::valuesReadBackAsWritten() {
  QTemporaryDir dir;
  const QString path = dir.filePath("kiv-ide.ini");
  {
    // The block ends this object's life before a second one opens the same path, so the checks go
    // through what was stored there, not through the members of the writer.
    ide::IdeSettings s(path);
    s.set_window_geometry("geometry");
    s.set_zoom(14);
    // The Chinese folder here and the Chinese file name below check that such text survives the
    // trip through the file.
    s.set_project_folder(QStringLiteral("/home/学生/程序"));
    s.set_column_widths({180, 500, 320});
    s.set_recent_files({"/a/一.ikv", "/b/two.ikv"});
    s.sync();
  }
  ide::IdeSettings s(path);
  QCOMPARE(s.window_geometry(), QByteArray("geometry"));
  QCOMPARE(s.zoom(), std::optional<int>(14));
  QCOMPARE(s.project_folder(), std::optional<QString>(QStringLiteral("/home/学生/程序")));
  QCOMPARE(s.column_widths(), std::optional<ide::ColumnWidths>(ide::ColumnWidths{180, 500, 320}));
  // The outer parentheses keep the macro from taking the comma inside the braces as one between
  // its own arguments.
  QCOMPARE(s.recent_files(), (QStringList{"/a/一.ikv", "/b/two.ikv"}));
}

void SettingsTest::unusableValuesReadAsAbsent() {
  QTemporaryDir dir;
  const QString path = dir.filePath("kiv-ide.ini");
  {
    // Goes round IdeSettings to store values its setters would not produce. The keys must stay
    // those IdeSettings reads: with a misspelt key the value would simply be missing, and the test
    // would pass without checking anything.
    QSettings raw(path, QSettings::IniFormat);
    raw.setValue("editor/zoom", "big");
    // Two widths where three are needed, so the list as a whole must count as absent.
    raw.setValue("window/columns", QVariantList{200, 450});
    raw.setValue("project/folder", "");
  }
  ide::IdeSettings s(path);
  QCOMPARE(s.zoom(), std::nullopt);
  QCOMPARE(s.column_widths(), std::nullopt);
  QCOMPARE(s.project_folder(), std::nullopt);
  // These two were not written at all; they report absence by being empty, not by std::nullopt.
  QVERIFY(s.window_geometry().isEmpty());
  QVERIFY(s.recent_files().isEmpty());
}

void SettingsTest::recentFilesNewestFirstAtMostTen_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("opened");
  QTest::addColumn<QStringList>("after");
  QStringList ten;
  // Runs from /f0.ikv, the newest, to /f9.ikv, the oldest, because the front of the list is the
  // latest file.
  for (int i = 0; i < 10; ++i) ten << QStringLiteral("/f%1.ikv").arg(i);
  QTest::newRow("first") << QStringList{} << "/a.ikv" << QStringList{"/a.ikv"};
  QTest::newRow("again moves to the front")
      << QStringList{"/b.ikv", "/a.ikv"} << "/a.ikv" << QStringList{"/a.ikv", "/b.ikv"};
  // mid(0, 9) keeps /f0.ikv to /f8.ikv, so with the new file in front the list has ten entries
  // again and /f9.ikv is gone.
  QTest::newRow("the eleventh drops the oldest") << ten << "/new.ikv" << (QStringList{"/new.ikv"} + ten.mid(0, 9));
}

void SettingsTest::recentFilesNewestFirstAtMostTen() {
  QFETCH(QStringList, before);
  QFETCH(QString, opened);
  QFETCH(QStringList, after);
  QCOMPARE(ide::with_recent_file(before, opened), after);
}

void SettingsTest::restartedWindowComesBackAsLeft() {
  QTemporaryDir dir;
  const QString settings = dir.filePath("kiv-ide.ini");
  const QString folder = dir.filePath("项目");
  write_file(folder + "/a.ikv");
  // Declared outside the block because the widths must outlive the first window to be compared
  // with the second.
  ide::ColumnWidths widths;
  {
    test::ShownWindow ed(QString(), settings);
    ed.root()->resize(1000, 700);
    // Waits for the layout to take up the new size, since the drags and the widths expected below
    // count on an area of 1000 pixels.
    QTRY_COMPARE(ed.columns()->area_width(), 1000);
    QTest::keyClick(ed.code_editor()->editor(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(ed.code_editor()->editor(), Qt::Key_Equal, Qt::ControlModifier);
    ed.project_panel()->set_project_root(folder);
    drag(ed.columns()->border(0), 40);
    drag(ed.columns()->border(1), -100);
    widths = ed.columns()->widths();
    // The drag of 40 brings the project column from 200 to 240.
    QCOMPARE(widths.project, 240);
    QCOMPARE(widths.editor, 450 - 100);  // the border moved with the pointer
    // Closed while a lesson is read: the course's wider column is not kept.
    ed.side_tabs()->setCurrentWidget(ed.course());
    // sizing() gives the columns as they are now, widened for the course, while widths() gives the
    // ones to be kept.
    QVERIFY(ed.columns()->sizing().project > widths.project);
    QVERIFY(ed.root()->close());
  }
  ide::MainWindow again(QString(), settings);
  // Size, zoom and folder are checked before the window is shown, so they must be restored while
  // it is being built.
  QCOMPARE(again.root()->size(), QSize(1000, 700));
  QCOMPARE(again.zoom()->editor_points(), 13);
  QCOMPARE(again.project_panel()->project_root(), folder);
  again.root()->show();
  // Reads the widths anew at each attempt, as a list of numbers that QCOMPARE can compare and
  // print.
  auto shown = [&again] {
    const ide::ColumnWidths w = again.columns()->widths();
    return QList<int>{w.project, w.editor, w.stage};
  };
  QTRY_COMPARE(shown(), (QList<int>{widths.project, widths.editor, widths.stage}));
  wait_until_idle(again);
}

void SettingsTest::recentFilesMenuOpensAFile() {
  QTemporaryDir dir;
  const QString settings = dir.filePath("kiv-ide.ini");
  const QString first = dir.filePath("一.ikv"), second = dir.filePath("two.ikv");
  write_file(first, "/being/\nprint(\"一\")\n");
  write_file(second, "/being/\nprint(\"two\")\n");
  {
    ide::MainWindow ed(QString(), settings);
    wait_until_idle(ed);
    // Loaded in this order, the second file is the newer one and comes first in the menu.
    ed.files()->load_ikv(first);
    ed.files()->load_ikv(second);
    QCOMPARE(menu_texts(ed.toolbar()->recent_menu()), (QStringList{second, first}));
  }
  ide::MainWindow again(QString(), settings);
  wait_until_idle(again);
  QMenu* menu = again.toolbar()->recent_menu();
  QCOMPARE(menu_texts(menu), (QStringList{second, first}));
  // Entry 1 is the older file, so opening it must also move it to the front, which the last check
  // looks for.
  menu->actions().at(1)->trigger();
  QCOMPARE(again.document()->current_file(), std::optional<QString>(first));
  QCOMPARE(again.document()->text(), QStringLiteral("/being/\nprint(\"一\")\n"));
  // Uses the same menu pointer as before: the window has to update this menu in place, not put
  // another in its stead.
  QCOMPARE(menu_texts(menu), (QStringList{first, second}));
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
