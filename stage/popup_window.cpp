/*
 * Builds the whole popup in its constructor, from top to bottom: text lines, the optional toggle,
 * a stretch that takes the spare height, then the button bar. The spec is not kept; its texts are
 * copied into labels and lambda captures. The widgets are children of the window, so they and
 * their connections go when it closes. Message boxes are children of the owner instead, so an open
 * one survives its popup.
 */
#include "stage/popup_window.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/window_keys.h"

namespace kiv::stage {

namespace {

const QString BACKGROUND = QStringLiteral("#1e1e1e");

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The families form a fallback chain: later ones supply characters that the earlier ones lack,
// such as emoji.
QFont popup_font(int points) {
  QFont f;
  f.setFamilies({"Microsoft YaHei", "Noto Sans CJK SC", "Noto Sans", "DejaVu Sans", "Noto Color Emoji"});
  f.setPointSize(points);
  return f;
}

// Limits the value before narrowing it to int, so a huge number cannot wrap: 0 becomes 1, 5000
// becomes 4096, and an absent side takes the fallback.
int side(const std::optional<int64_t>& v, int fallback) {
  return v ? static_cast<int>(std::clamp<int64_t>(*v, 1, MAX_POPUP_SIDE)) : fallback;
}

QLabel* text_label(const QString& text, const QString& color, int points, int pad_y, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  // Left to itself, a QLabel guesses the format and could render tags in a program's text as
  // markup.
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setFont(popup_font(points));
  l->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: %2; padding: %3px 0px; }").arg(color, BACKGROUND).arg(pad_y));
  return l;
}

QPushButton* flat(const QString& text, const QString& bg, int points, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setFlat(true);
  b->setCursor(Qt::PointingHandCursor);
  b->setFont(popup_font(points));
  b->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: #fff; border: none; padding: 4px 14px; }").arg(bg));
  return b;
}

}  // namespace

PopupWindow::PopupWindow(const PopupSpec& spec, QWidget* owner) : QWidget(owner, Qt::Window), owner_(owner) {
  // The window deletes itself on closing, so whoever keeps a pointer to it needs a guarded one, as
  // PopupWindows does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(spec.title.empty() ? QStringLiteral("KIV 弹窗") : qs(spec.title));
  resize(side(spec.width, DEFAULT_POPUP_WIDTH), side(spec.height, DEFAULT_POPUP_HEIGHT));
  ui::close_on_escape(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QWidget(this);
  frame->setObjectName(QStringLiteral("popupFrame"));
  // The name selector confines the rule to the frame; a bare declaration would also apply to its
  // child widgets.
  frame->setStyleSheet(QStringLiteral("#popupFrame { background: %1; }").arg(BACKGROUND));
  frame->setAttribute(Qt::WA_StyledBackground);
  outer->addWidget(frame);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(16, 14, 16, 14);
  column->setSpacing(0);

  add_lines(spec, frame, column);
  if (spec.toggle) add_toggle(*spec.toggle, frame, column);
  column->addStretch(1);
  add_buttons(spec, frame, column);
}

void PopupWindow::add_lines(const PopupSpec& spec, QWidget* frame, QVBoxLayout* column) {
  if (!spec.lines) return;
  for (const PopupLine& line : *spec.lines) {
    // Every kind other than "txt2" is drawn as main text, unknown kinds included.
    const bool main = line.kind != "txt2";
    QLabel* l = text_label(qs(line.text), main ? QStringLiteral("#e2e8f0") : QStringLiteral("#9ca3af"), main ? 14 : 12,
                           3, frame);
    l->setObjectName(main ? QStringLiteral("txt") : QStringLiteral("txt2"));
    column->addWidget(l);
  }
}

void PopupWindow::add_toggle(const PopupToggle& toggle, QWidget* frame, QVBoxLayout* column) {
  QLabel* label = text_label(qs(toggle.hide), QStringLiteral("#fbbf24"), 12, 6, frame);
  label->setObjectName(QStringLiteral("toggle"));
  QPushButton* flip = flat(QStringLiteral("切换"), QStringLiteral("#374151"), 9, frame);
  flip->setObjectName(QStringLiteral("toggleButton"));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 4, 0, 4);
  row->addWidget(flip);
  row->addStretch(1);
  column->addWidget(label);
  column->addLayout(row);
  const QString hide = qs(toggle.hide);
  const QString show = qs(toggle.show);
  // The state lives in the lambda, hence mutable, and starts false to match the label's initial
  // hide text: the first click displays show, the second hide again.
  connect(flip, &QPushButton::clicked, label, [label, hide, show, shown = false]() mutable {
    shown = !shown;
    label->setText(shown ? show : hide);
  });
}

void PopupWindow::add_buttons(const PopupSpec& spec, QWidget* frame, QVBoxLayout* column) {
  auto* bar = new QWidget(frame);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 10, 0, 10);
  row->setSpacing(6);
  std::vector<PopupButton> buttons = spec.buttons ? *spec.buttons : std::vector<PopupButton>{};
  // An absent list and an empty one both give this single button. It has no message, so the loop
  // leaves it unconnected and clicking it does nothing.
  if (buttons.empty()) buttons.push_back({"确定", std::nullopt});
  for (const PopupButton& entry : buttons) {
    QPushButton* b = flat(qs(entry.text), QStringLiteral("#10b981"), 11, bar);
    b->setObjectName(QStringLiteral("popupButton"));
    if (entry.click) {
      const QString message = qs(*entry.click);
      // The popup is a child of owner_, so the pointer is still valid whenever this runs. Each
      // click makes a new box that deletes itself on closing; show returns at once, while setModal
      // blocks input to the other windows until the box is answered.
      connect(b, &QPushButton::clicked, this, [this, message] {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("KIV"), message, QMessageBox::Ok, owner_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(true);
        box->show();
      });
    }
    row->addWidget(b);
  }
  row->addStretch(1);
  column->addWidget(bar);
}

}  // namespace kiv::stage
