// The changelog window: its exact text, and that it keeps the rest of the
// application from taking input while it is open.
// Clicks go through the window system layer, where a modal window blocks them.
#define QTEST_QPA_MOUSE_HANDLING
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ide/help/changelog.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "ide/toolbar.h"
#include "posted_events.h"
#include "stage/run_host.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::output_texts;
using kiv::test::toolbar_button;

namespace {

// Finds the window by its title among the visible top-level widgets. A hidden window counts as
// closed, so the same call serves to wait for opening and for closing.
QWidget* changelog_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QStringLiteral("KIV v0.9 更新日志")) return w;
  return nullptr;
}

}  // namespace

class ChangelogTest : public QObject {
  Q_OBJECT
 private slots:
  void textLines_data();
  void textLines();
  void writtenForThePeopleWhoUseIt_data();
  void writtenForThePeopleWhoUseIt();
  void everyLineEndsWithABreak();
  void modalWindowBlocksTheMainWindowUntilClosed_data();
  void modalWindowBlocksTheMainWindowUntilClosed();
};

// `index` is the line's place after splitting the text at its breaks: 0 is the heading, 1 the
// rule, and the releases follow from 2, newest first.
void ChangelogTest::textLines_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("line");
  QTest::newRow("heading") << 0 << "版本      日期      更新内容";
  QTest::newRow("rule") << 1 << QString(58, '-');
  QTest::newRow("newest first: what the editor does now")
      << 2
      << "0.9      2026/8/5      编辑器：⏹ 停止随时让程序停下；🐞 "
         "调试一步一步看程序怎么走，变量表里看到每个变量的值；"
         "出错的行会标出来，点一下输出里的“[第 N 行]”就能跳过去；Ctrl+F 查找、Ctrl+H 替换；程序没保存也不会丢，"
         "下次打开会问你要不要恢复；按钮和物品可以不写文字，变成纯色方块（/bot/名字/txt//x=0/y=0）；"
         "可以用别人做好的扩展库：放进 lib 文件夹，写 import 库名 就能用；函数里也能写 if、else 和 for；"
         "if 可以直接比较，比如 if 1=1:；新的键盘小游戏示例；wait 可以等小数秒，比如 wait(0.5)；"
         "/m/ "
         "的坐标可以用变量；起名字的规矩：变量、按钮和函数的名字用英文字母开头，只能有字母、数字和下划线，不能用中文";
  QTest::newRow("inner quotes kept")
      << 3
      << "0.8      2026/8/5      可以问问题：a = input(\"提示\")；可以读键盘：import kiv-key "
         "以后用 open key、a=<key>、die key；可以用列表 a=[1,2]：print(str a) 输出 1,2，"
         "print(int 0 a) 取第 1 个元素；行内注释 ←（如 print(str a) ← 输出: 1,2）；"
         "程序一边运行一边显示输出；新的猜数字示例；可以放音乐 /m/\"歌.mp3\"/m/：音量 /m/v=N/m/，"
         "倍速 /m/s=N/m/，暂停 /m/die/m/（只支持 MP3）";
  QTest::newRow("pictures")
      << 8
      << "0.3      2026/8/2      可以看更新日志；按钮可以用各种格式的图片；函数可以分几行写，下面的行缩进 4 个空格";
  // Index 10 is the last line with text; everyLineEndsWithABreak() expects only the empty piece at
  // 11 after it.
  QTest::newRow("oldest last") << 10 << "0.1      2026/8/1      第一个版本：print 输出、变量、if、for、按钮和移动";
}

// Words of the makers, not of the children, stay out.
void ChangelogTest::writtenForThePeopleWhoUseIt_data() {
  QTest::addColumn<QString>("word");
  for (const char* word : {"Bug", "Python", "libvips", "exe", "积分", "官网", "校验", "IDE"})
    QTest::newRow(word) << word;
}

void ChangelogTest::writtenForThePeopleWhoUseIt() {
  QFETCH(QString, word);
  // The search is case-sensitive and also matches inside longer words, so a listed word must not
  // appear even as part of another one.
  QVERIFY2(!ide::changelog_text().contains(word), qPrintable(word));
}

void ChangelogTest::textLines() {
  QFETCH(int, index);
  QFETCH(QString, line);
  // value() gives an empty string for an index past the end, so a text that is too short fails the
  // comparison instead of reading out of range.
  QCOMPARE(ide::changelog_text().split('\n').value(index), line);
}

void ChangelogTest::everyLineEndsWithABreak() {
  const QStringList lines = ide::changelog_text().split('\n');
  // Eleven lines that each end in a break split into twelve pieces, the last one empty. Without
  // the final break there would be eleven, and the last would hold text.
  QCOMPARE(lines.size(), 12);
  QCOMPARE(lines.last(), QString());
}

void ChangelogTest::modalWindowBlocksTheMainWindowUntilClosed_data() {
  QTest::addColumn<QString>("close_by");
  QTest::newRow("its button") << "button";
  QTest::newRow("Esc") << "esc";
}

// Modal to the main window only; its own button or Esc closes it.
void ChangelogTest::modalWindowBlocksTheMainWindowUntilClosed() {
  QFETCH(QString, close_by);
  test::ShownWindow ed;
  // Taken before the window opens, as the reference that shows the blocked click on run added
  // nothing.
  const QStringList before = output_texts(*ed.output());

  QTest::mouseClick(toolbar_button(ed, "📜 更新日志"), Qt::LeftButton);
  // Opening may need the event loop, so this retries until the window is visible; only then is it
  // looked up again for the checks below.
  QTRY_VERIFY(changelog_window());
  QWidget* win = changelog_window();
  QCOMPARE(win->size(), QSize(720, 460));
  QCOMPARE(win->windowModality(), Qt::WindowModal);
  auto* view = win->findChild<QPlainTextEdit*>();
  QVERIFY(view && view->isReadOnly());
  QCOMPARE(view->toPlainText(), ide::changelog_text());

  QTest::mouseClick(toolbar_button(ed, "▶ 运行"), Qt::LeftButton);
  // Lets everything the click may have queued happen first. Comparing the output straight away
  // could pass merely because a started run had not printed yet.
  QVERIFY(test::drain_posted_events());
  QCOMPARE(output_texts(*ed.output()), before);

  if (close_by == "button") {
    QPushButton* close = nullptr;
    for (QPushButton* b : win->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("关闭")) close = b;
    QVERIFY(close);
    // An accessible name set on the button must equal its label; when none is set, the label
    // itself is compared.
    QCOMPARE(close->accessibleName().isEmpty() ? close->text() : close->accessibleName(), QStringLiteral("关闭"));
    QTest::mouseClick(close, Qt::LeftButton);
  } else {
    // Sent to the native window handle rather than to a widget, so the key takes the route of real
    // input and Qt chooses the receiver.
    QTest::keyClick(win->windowHandle(), Qt::Key_Escape);
  }
  QTRY_VERIFY(!changelog_window());
  // The same click that did nothing before now starts a run. This shows that the open window was
  // what held it back, and that closing it gives the main window its input again.
  QTest::mouseClick(toolbar_button(ed, "▶ 运行"), Qt::LeftButton);
  QCOMPARE(output_texts(*ed.output()).value(0), QStringLiteral("⏳ 运行中..."));
}

QTEST_MAIN(ChangelogTest)
#include "changelog_test.moc"
