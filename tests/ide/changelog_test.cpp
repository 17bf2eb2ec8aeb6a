// The changelog window: its exact text, and that it keeps the rest of the
// application from taking input while it is open.
// Clicks go through the window system layer, where a modal window blocks them.
#define QTEST_QPA_MOUSE_HANDLING
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ide/changelog.h"
#include "ide/kiv_editor.h"
#include "ide/output_panel.h"
#include "ide/toolbar.h"
#include "stage/run_host.h"
#include "test_support.h"

using namespace kiv;
using kiv::test::output_texts;

namespace {

// Requires visibility, so a window that is closed but not yet destroyed counts as gone.
QWidget* changelog_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QStringLiteral("KIV v0.9 更新日志")) return w;
  return nullptr;
}

// Matches the full label, icon included, and gives null when no button has it.
QPushButton* toolbar_button(ide::KIVEditor& ed, const QString& text) {
  for (QPushButton* b : ed.toolbar()->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

}  // namespace

class ChangelogTest : public QObject {
  Q_OBJECT
 private slots:
  void textLines_data();
  void textLines();
  void everyLineEndsWithABreak();
  void modalWindowBlocksTheMainWindowUntilClosed_data();
  void modalWindowBlocksTheMainWindowUntilClosed();
};

// The index is the line's place in the text, counted from 0. Heading and rule take 0 and 1, and
// the versions follow from newest to oldest, so 0.9 is at 2, 0.3 at 8 and 0.1 at 10.
void ChangelogTest::textLines_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("line");
  QTest::newRow("heading") << 0 << "版本      日期      更新内容";
  QTest::newRow("rule") << 1 << QString(58, '-');
  QTest::newRow("newest first") << 2 << "0.9      2026/8/5      新增按钮/物品文字可选（/bot/名字/txt//x=0/y=0 无文字纯色块）；"
                                        "自定义库（自己用 Python 写库放 lib/ 目录，import 库名 即可用）；修复 17 个 Bug（注释引号感知剥离、"
                                        "for/wait 上限、重复按钮名/else 校验、== 提示、数字开头算术、列表引号内逗号、or/and 不误切、"
                                        "函数参数恢复、色号范围、math 除零/取余零/负数指数）；控制流升级（函数体内支持 if/else/for；"
                                        "if 条件支持字面量比较如 if 1=1:）；键盘小游戏示例；wait 支持小数秒；/m/ 坐标支持变量；"
                                        "命名规则公告（变量/按钮/函数名只能用字母开头，字母数字下划线，不能用中文）";
  QTest::newRow("inner quotes kept") << 3 << "0.8      2026/8/5      新增询问 input(\"提示\")；键盘检测 import kiv-key（open key / "
                                             "a=<key> / die key）；列表 a=[1,2]（print(str a) 输出 1,2 / print(int 0 a) 取第 1 个元素）；"
                                             "行内注释 ←（如 print(str a) ← 输出: 1,2）；实时输出（边运行边显示）；猜数字经典版；"
                                             "音乐 /m/\"歌.mp3\"/m/（音量 /m/v=N/m/、倍速 /m/s=N/m/、暂停 /m/die/m/，只支持 MP3）";
  QTest::newRow("decoder named") << 8 << "0.3      2026/8/2      更新日志功能；按钮贴图全格式（libvips）；函数支持换行缩进";
  QTest::newRow("oldest last") << 10 << "0.1      2026/8/1      首个版本：print / 变量 / if / for / 按钮 / 移动语法";
}

void ChangelogTest::textLines() {
  QFETCH(int, index);
  QFETCH(QString, line);
  // value() gives an empty string past the end, so a text that is too short fails the comparison
  // and does not stop the program.
  QCOMPARE(ide::changelog_text().split('\n').value(index), line);
}

void ChangelogTest::everyLineEndsWithABreak() {
  const QStringList lines = ide::changelog_text().split('\n');
  // Eleven lines, namely the heading, the rule and nine versions, each ended by a break. The last
  // break leaves an empty twelfth piece.
  QCOMPARE(lines.size(), 12);
  QCOMPARE(lines.last(), QString());
}

// Both ways of closing run the same test, each with a new editor.
void ChangelogTest::modalWindowBlocksTheMainWindowUntilClosed_data() {
  QTest::addColumn<QString>("close_by");
  QTest::newRow("its button") << "button";
  QTest::newRow("Esc") << "esc";
}

// Modal to the main window only; its own button or Esc closes it.
void ChangelogTest::modalWindowBlocksTheMainWindowUntilClosed() {
  QFETCH(QString, close_by);
  ide::KIVEditor ed;
  ed.root()->show();
  QVERIFY(QTest::qWaitForWindowExposed(ed.root()));
  // A run may be in progress once the editor is shown. Its output has to be complete before the
  // snapshot below, or the later comparison could fail for an unrelated reason.
  QTRY_VERIFY_WITH_TIMEOUT(!ed.run_host()->running(), 10000);
  const QStringList before = output_texts(*ed.output());

  QTest::mouseClick(toolbar_button(ed, "📜 更新日志"), Qt::LeftButton);
  QTRY_VERIFY(changelog_window());
  QWidget* win = changelog_window();
  QCOMPARE(win->size(), QSize(620, 300));
  // Window modality blocks the parent window, whereas application modality would block all the
  // others too.
  QCOMPARE(win->windowModality(), Qt::WindowModal);
  auto* view = win->findChild<QPlainTextEdit*>();
  QVERIFY(view && view->isReadOnly());
  QCOMPARE(view->toPlainText(), ide::changelog_text());

  // This click must be swallowed. The short wait gives a run that started by mistake time to print
  // something before the output is compared.
  QTest::mouseClick(toolbar_button(ed, "▶ 运行"), Qt::LeftButton);
  QTest::qWait(50);
  QCOMPARE(output_texts(*ed.output()), before);

  if (close_by == "button") {
    QPushButton* close = nullptr;
    for (QPushButton* b : win->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("关闭")) close = b;
    QVERIFY(close);
    // An accessible name, if set, must match the label; if it is empty, the label itself is
    // compared.
    QCOMPARE(close->accessibleName().isEmpty() ? close->text() : close->accessibleName(), QStringLiteral("关闭"));
    QTest::mouseClick(close, Qt::LeftButton);
  } else {
    // The key goes to the native window and not to a widget, so it takes the path of real input.
    QTest::keyClick(win->windowHandle(), Qt::Key_Escape);
  }
  QTRY_VERIFY(!changelog_window());
  // The same click now gets through, which shows that the block came from the open window. The
  // first output line is read without waiting, so the run has to announce itself during the click.
  QTest::mouseClick(toolbar_button(ed, "▶ 运行"), Qt::LeftButton);
  QCOMPARE(output_texts(*ed.output()).value(0), QStringLiteral("⏳ 运行中..."));
}

QTEST_MAIN(ChangelogTest)
#include "changelog_test.moc"
