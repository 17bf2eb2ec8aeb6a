/*
 * Lays the entries of CHANGELOG out as one plain string and shows it read-only in a window of its
 * own. show_changelog builds the window, its heading and its close button, and takes the text box
 * from changelog_view, which fills itself from changelog_text. The text is put together anew on
 * each call, so the window and callers of changelog_text get the same wording.
 */
#include "ide/help/changelog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/model/records.h"
#include "ide/help/changelog_entries.h"
#include "ui/theme.h"
#include "ui/window_keys.h"

namespace kiv::ide {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString from_view(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

const QString SIX_BLANKS = QStringLiteral("      ");

QPlainTextEdit* changelog_view(QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setFrameShape(QFrame::NoFrame);
  view->setFont(ui::ui_font(11));
  // The text is longer than the window: it scrolls, as a child expects.
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  view->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: #252526; color: #d4d4d4; border: none;"
                     " padding: 8px 12px 8px 12px; }"));
  view->setPlainText(changelog_text());
  view->setReadOnly(true);
  return view;
}

}  // namespace

QString changelog_text() {
  QString s = QStringLiteral("版本") + SIX_BLANKS + QStringLiteral("日期") + SIX_BLANKS + QStringLiteral("更新内容\n");
  // The rule is a fixed 58 hyphens, not measured from the rows.
  s += QString(58, QLatin1Char('-')) + QLatin1Char('\n');
  for (const ChangelogEntry& e : CHANGELOG)
    s += from_view(e.version) + SIX_BLANKS + from_view(e.date) + SIX_BLANKS + from_view(e.text) + QLatin1Char('\n');
  return s;
}

QWidget* show_changelog(QWidget* owner) {
  auto* win = new QWidget(owner, Qt::Window);
  // Closing also deletes the window, so the pointer returned below dangles afterwards unless the
  // caller guards it.
  win->setAttribute(Qt::WA_DeleteOnClose);
  win->setWindowTitle(QStringLiteral("KIV v%1 更新日志").arg(from_view(KIV_VERSION)));
  ui::fill_background(win, ui::color::window);
  win->resize(720, 460);
  // Modal to the main window only: the program's own windows stay usable.
  win->setWindowModality(Qt::WindowModal);
  ui::close_on_escape(win);

  auto* layout = new QVBoxLayout(win);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setSpacing(8);
  auto* heading = ui::plain_label(QStringLiteral("📜 更新日志"), QColor(0x56, 0x9c, 0xd6), ui::color::window,
                                  ui::ui_font(13, true), win);
  heading->setAlignment(Qt::AlignCenter);
  layout->addWidget(heading);
  // The stretch of 1 gives spare height to the text, while heading and button keep theirs.
  layout->addWidget(changelog_view(win), 1);
  auto* close = ui::flat_button(QStringLiteral("关闭"), ui::COMMON_BUTTON, ui::ui_font(10), win);
  QObject::connect(close, &QPushButton::clicked, win, &QWidget::close);
  layout->addWidget(close, 0, Qt::AlignRight);

  win->show();
  win->raise();
  // With the window as context object, the delayed call is dropped if the window is deleted within
  // the 10 ms.
  QTimer::singleShot(10, win, [win] {
    win->activateWindow();
    win->setFocus(Qt::OtherFocusReason);
  });
  return win;
}

}  // namespace kiv::ide
