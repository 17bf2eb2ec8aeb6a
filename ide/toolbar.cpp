#include "ide/toolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/model/records.h"
#include "ide/files/program_document.h"
#include "ide/key_bindings.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

// Adds `w` with `left` and `right` pixels of space beside it.
void add_spaced(QHBoxLayout* row, QWidget* w, int left, int right) {
  if (left) row->addSpacing(left);
  row->addWidget(w);
  if (right) row->addSpacing(right);
}

// "保存 (Ctrl+S)"
QString with_key(const char* command, const QKeySequence& key) {
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(command), key_name(key));
}

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QFrame(parent) {
  setFixedHeight(HEIGHT);
  ui::fill_background(this, ui::color::bar);
  const QString version = QString::fromUtf8(KIV_VERSION.data(), static_cast<qsizetype>(KIV_VERSION.size()));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(0);

  add_spaced(row, ui::plain_label(QStringLiteral("KIV"), QColor(0x56, 0x9c, 0xd6), ui::color::bar, ui::ui_font(12, true)), 10, 2);
  add_spaced(row, ui::plain_label(QStringLiteral("v%1 · Tovanel").arg(version), QColor(0x6a, 0x99, 0x55), ui::color::bar,
                              ui::ui_font(9)),
             0, 0);
  file_label_ = ui::plain_label(UNTITLED_NAME, ui::color::dim, ui::color::bar, ui::ui_font(9));
  add_spaced(row, file_label_, 20, 0);
  row->addStretch(1);

  // Left to right on screen; the spacing is each button's (left, right).
  struct Spec {
    const char* text;
    const ui::ButtonColors* colors;
    bool bold;
    int left, right;
    void (Toolbar::*signal)();
    QString tooltip;  // names the keys that do the same
  };
  const Spec specs[] = {
      {"🎬 一键运行", &ui::QUICK_RUN_BUTTON, true, 2, 4, &Toolbar::quickRunRequested, {}},
      {"▶ 运行", &ui::RUN_BUTTON, true, 2, 2, &Toolbar::runRequested,
       QStringLiteral("运行 (%1 / %2)").arg(key_name(keys::RUN), key_name(keys::RUN_IN_EDITOR))},
      {"⏹ 停止", &ui::STOP_BUTTON, true, 2, 2, &Toolbar::stopRequested, with_key("停止运行", keys::STOP)},
      {"🐞 调试", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::debugRequested, QStringLiteral("一步一步地运行")},
      {"⏭ 下一步", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::stepRequested, with_key("运行这一句", keys::STEP)},
      {"⏩ 继续", &ui::COMMON_BUTTON, false, 2, 10, &Toolbar::continueRequested,
       with_key("运行到下一个断点", keys::CONTINUE)},
      {"💾 保存", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::saveRequested,
       with_key("保存", keys::SAVE) + QLatin1Char('\n') + with_key("另存为", keys::SAVE_AS)},
      {"📄 新建", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::newRequested, with_key("新建程序", keys::NEW)},
      {"📂 打开", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::openRequested, with_key("打开", keys::OPEN)},
      {"📖 示例", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::examplesRequested, QStringLiteral("看看示例程序")},
      {"📜 更新日志", &ui::COMMON_BUTTON, false, 2, 2, &Toolbar::changelogRequested, {}},
  };
  for (const Spec& s : specs) {
    QPushButton* b = ui::flat_button(QString::fromUtf8(s.text), *s.colors, ui::ui_font(9, s.bold), this);
    b->setToolTip(s.tooltip);
    connect(b, &QPushButton::clicked, this, s.signal);
    if (s.signal == &Toolbar::openRequested) {
      add_spaced(row, b, s.left, 0);
      add_recent_button(row);
      row->addSpacing(s.right);
      continue;
    }
    add_spaced(row, b, s.left, s.right);
    if (s.signal == &Toolbar::stopRequested) stop_button_ = b;
    if (s.signal == &Toolbar::stepRequested) step_button_ = b;
    if (s.signal == &Toolbar::continueRequested) continue_button_ = b;
  }
  stop_button_->setEnabled(false);
  set_recent_files({});
  show_debug_state(false, false);
}

// A tool button rather than a push button: it only opens its menu and is
// not one of the toolbar's commands.
void Toolbar::add_recent_button(QHBoxLayout* row) {
  recent_button_ = new QToolButton(this);
  recent_button_->setText(QStringLiteral("▾"));
  recent_button_->setToolTip(QStringLiteral("最近打开的文件"));
  recent_button_->setFont(ui::ui_font(9));
  recent_button_->setCursor(Qt::PointingHandCursor);
  recent_button_->setFocusPolicy(Qt::NoFocus);
  recent_button_->setPopupMode(QToolButton::InstantPopup);
  recent_button_->setStyleSheet(
      QStringLiteral("QToolButton { background: %1; color: %2; border: none; padding: 4px 4px; }"
                     "QToolButton:hover, QToolButton:pressed { background: %3; color: %4; }"
                     "QToolButton::menu-indicator { image: none; width: 0px; }")
          .arg(ui::COMMON_BUTTON.bg, ui::COMMON_BUTTON.fg, ui::COMMON_BUTTON.active_bg, ui::COMMON_BUTTON.active_fg));
  recent_menu_ = new QMenu(recent_button_);
  recent_menu_->setStyleSheet(QStringLiteral(
      "QMenu { background: #252526; color: #d4d4d4; }"
      "QMenu::item:selected { background: #094771; color: white; }"
      "QMenu::item:disabled { color: #888; }"));
  recent_button_->setMenu(recent_menu_);
  row->addWidget(recent_button_);
}

void Toolbar::set_recent_files(const QStringList& paths) {
  recent_menu_->clear();
  if (paths.isEmpty()) recent_menu_->addAction(QStringLiteral("（没有最近打开的文件）"))->setEnabled(false);
  for (const QString& path : paths)
    recent_menu_->addAction(path, this, [this, path] { emit recentFileChosen(path); });
}

void Toolbar::show_debug_state(bool debugging, bool paused) {
  for (QPushButton* b : {step_button_, continue_button_}) {
    b->setVisible(debugging);
    b->setEnabled(debugging && paused);
  }
}

void Toolbar::set_stop_enabled(bool enabled) { stop_button_->setEnabled(enabled); }

void Toolbar::show_file(const QString& name, bool modified) {
  file_label_->setText(modified ? name + QStringLiteral(" ●") : name);
}

}  // namespace kiv::ide
