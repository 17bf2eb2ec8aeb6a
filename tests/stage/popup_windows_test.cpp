// Popup windows from a run's popup records: opening and closing in order,
// what a window shows, its toggle and its buttons; and a popup asked for
// by a click handler, which opens nothing.
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "posted_events.h"
#include "stage/popup_window.h"
#include "stage/popup_windows.h"
#include "stage_support.h"

using namespace kiv;
using stage::PopupWindow;

namespace {

// Hands popup records to PopupWindows and then looks at the real top-level windows of the
// application. The helpers here build records, find visible popups and buttons, and close what a
// test left open. Most tests use hand-made records; the last two run programs through the stage
// fixture, so that the records come from statements. Windows outlive the object that opened them,
// so each test depends on the cleanup after the one before.
PopupRecord open(const std::string& title) {
  auto spec = std::make_shared<PopupSpec>();
  spec->title = title;
  return {"open", spec};
}

// Closing needs no description, so the pointer is null.
const PopupRecord DIE{"die", nullptr};

QStringList open_titles() {
  QStringList titles;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<PopupWindow*>(w) && w->isVisible()) titles << w->windowTitle();
  // The order of topLevelWidgets is not defined; sorting makes the comparison stable.
  titles.sort();
  return titles;
}

void close_all() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<PopupWindow*>(w) || qobject_cast<QMessageBox*>(w)) w->close();
  QVERIFY(test::drain_posted_events());
}

// With several popups visible this returns whichever comes last in the list, so it suits only
// tests with a single one. Without any it returns null.
PopupWindow* only_window() {
  PopupWindow* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PopupWindow*>(w); p && p->isVisible()) found = p;
  return found;
}

QPushButton* button(QWidget* w, const QString& text) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  // Null is also an expected answer: one test uses it to show that a button is absent.
  return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(kiv::PopupList)

class PopupWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this slot after every test function and data row, including failed ones, so no
  // window is counted twice.
  void cleanup() { close_all(); }
  void openAndDie_data();
  void openAndDie();
  void dieNeverReachesEarlierRuns();
  void escClosesAPopup();
  void windowShowsTheDescription();
  void defaultWindow();
  void toggleFlips();
  void buttonsShowTheirMessage();
  void runOpensPopups();
  void clickHandlerOpensItsPopup();
};

void PopupWindowsTest::openAndDie_data() {
  QTest::addColumn<PopupList>("records");
  QTest::addColumn<QStringList>("open");
  // A die closes the popup opened last: B goes and A stays.
  QTest::newRow("open A, open B, die") << PopupList{open("A"), open("B"), DIE} << QStringList{"A"};
  // A die with nothing open is dropped; it does not wait to close the A that follows.
  QTest::newRow("die, open A") << PopupList{DIE, open("A")} << QStringList{"A"};
  QTest::newRow("each die closes one") << PopupList{open("A"), open("B"), DIE, DIE, open("C")} << QStringList{"C"};
  QTest::newRow("more dies than windows") << PopupList{open("A"), DIE, DIE} << QStringList{};
}

void PopupWindowsTest::openAndDie() {
  QFETCH(PopupList, records);
  QFETCH(QStringList, open);
  QWidget owner;
  stage::PopupWindows(&owner).show_popups(records);
  QVERIFY(test::drain_posted_events());
  QCOMPARE(open_titles(), open);
}

void PopupWindowsTest::dieNeverReachesEarlierRuns() {
  QWidget owner;
  stage::PopupWindows popups(&owner);
  popups.show_popups({open("first run")});
  popups.new_run();
  popups.show_popups({DIE});
  QVERIFY(test::drain_posted_events());
  QCOMPARE(open_titles(), QStringList{"first run"});
}

void PopupWindowsTest::escClosesAPopup() {
  QWidget owner;
  stage::PopupWindows(&owner).show_popups({open("A")});
  PopupWindow* w = only_window();
  QVERIFY(w);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  QTRY_COMPARE(open_titles(), QStringList{});
}

void PopupWindowsTest::windowShowsTheDescription() {
  PopupSpec spec;
  spec.title = "你好";
  spec.width = 400;
  spec.height = 200;
  spec.lines->push_back({"一", "txt"});
  spec.lines->push_back({"二", "txt2"});
  QWidget owner;
  stage::PopupWindows(&owner).show_popups({{"open", std::make_shared<PopupSpec>(spec)}});
  PopupWindow* w = only_window();
  QVERIFY(w);
  QCOMPARE(w->windowTitle(), QStringLiteral("你好"));
  QCOMPARE(w->size(), QSize(400, 200));
  QCOMPARE(w->parentWidget(), &owner);
  QVERIFY(!w->isModal());
  // The second member of each line is also the object name of its label, which is how the two are
  // told apart here.
  auto* main = w->findChild<QLabel*>("txt");
  auto* second = w->findChild<QLabel*>("txt2");
  QCOMPARE(main->text(), QStringLiteral("一"));
  QCOMPARE(main->font().pointSize(), 14);
  QVERIFY(main->styleSheet().contains("#e2e8f0"));
  QCOMPARE(second->text(), QStringLiteral("二"));
  QCOMPARE(second->font().pointSize(), 12);
  QVERIFY(second->styleSheet().contains("#9ca3af"));
  QVERIFY(main->y() < second->y());
}

// Only a title: the default size and one "确定" button that does nothing.
void PopupWindowsTest::defaultWindow() {
  QWidget owner;
  stage::PopupWindows(&owner).show_popups({open(""), {"open", nullptr}});
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* w = qobject_cast<PopupWindow*>(top);
    if (!w || !w->isVisible()) continue;
    QCOMPARE(w->windowTitle(), QStringLiteral("KIV 弹窗"));
    QCOMPARE(w->size(), QSize(240, 300));
    const auto buttons = w->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0]->text(), QStringLiteral("确定"));
    buttons[0]->click();
    QVERIFY(test::drain_posted_events());
    QVERIFY(!test::visible_window<QMessageBox>());
    QVERIFY(w->isVisible());
  }
}

void PopupWindowsTest::toggleFlips() {
  auto spec = std::make_shared<PopupSpec>();
  spec->toggle = PopupToggle{"关", "开"};
  QWidget owner;
  stage::PopupWindows(&owner).show_popups({{"open", spec}});
  PopupWindow* w = only_window();
  auto* label = w->findChild<QLabel*>("toggle");
  QPushButton* flip = button(w, "切换");
  QVERIFY(label && flip);
  // The first text shows before any click. Three flips then give four entries, the third equal to
  // the first again.
  QStringList seen{label->text()};
  for (int i = 0; i < 3; ++i) {
    flip->click();
    seen << label->text();
  }
  QCOMPARE(seen, (QStringList{"关", "开", "关", "开"}));
}

void PopupWindowsTest::buttonsShowTheirMessage() {
  auto spec = std::make_shared<PopupSpec>();
  spec->buttons->push_back({"好", "你好呀"});
  spec->buttons->push_back({"不", std::nullopt});
  QWidget owner;
  stage::PopupWindows(&owner).show_popups({{"open", spec}});
  PopupWindow* w = only_window();
  QVERIFY(!button(w, "确定"));
  button(w, "不")->click();
  QVERIFY(test::drain_posted_events());
  QVERIFY(!test::visible_window<QMessageBox>());
  button(w, "好")->click();
  auto* box = test::wait_for_window<QMessageBox>();
  QVERIFY(box);
  QCOMPARE(box->windowTitle(), QStringLiteral("KIV"));
  QCOMPARE(box->text(), QStringLiteral("你好呀"));
  QVERIFY(box->isModal());
  QCOMPARE(box->parentWidget(), &owner);
  box->accept();
  QVERIFY(w->isVisible());
}

// The example program's popup, with its size pair and its button; the
// second popup closes again when the program says so.
void PopupWindowsTest::runOpensPopups() {
  test::StageFixture f;
  f.run(
      "/being/\nimport pop\nprint(\"x\")\n{pop}\n<ti>欢迎<ti>\n<txt>这是 KIV 的弹窗<txt>\n"
      "<bot>好的<bot><cil>你点了「好的」<cil>\n/h=260/a=300\n{pop}\n{pop}<ti>关掉<ti>{pop}\n<pop>die<pop>\n");
  QCOMPARE(open_titles(), QStringList{"欢迎"});
  PopupWindow* w = only_window();
  QCOMPARE(w->size(), QSize(300, 260));
  QVERIFY(button(w, "好的"));
}

// A popup opens when its statement runs: in a click handler too, and
// before the lines printed after it.
void PopupWindowsTest::clickHandlerOpensItsPopup() {
  test::StageFixture f;
  f.run(
      "/being/\nimport pop\n/bot/b/txt/\"b\"/x=0/y=0\n    {pop}<ti>点了<ti>{pop}\n    wait(5)\n    print(\"done\")\n");
  f.click("b");
  QTRY_COMPARE(open_titles(), QStringList{"点了"});
  QVERIFY(!f.lines().contains("done"));
  f.host.stop();
}

QTEST_MAIN(PopupWindowsTest)
#include "popup_windows_test.moc"
