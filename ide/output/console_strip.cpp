/*
 * Mirrors the tail of a text document onto a band over the stage. Turning it on fills in the text,
 * places the band, then shows and raises it; from then on document changes refill it, and stage
 * resizes, seen through an event filter, place it again. While it is off both are ignored, since
 * turning it on does all of this afresh.
 */
#include "ide/output/console_strip.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>

#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QColor PLAIN_TEXT{0xd4, 0xd4, 0xd4};

// The line's colour: that of its written text, plain lines light grey.
QColor line_color(const QTextBlock& block) {
  // The first fragment's colour stands for the whole line; refresh() passes only non-empty blocks,
  // so there is one.
  const QBrush brush = block.begin().fragment().charFormat().foreground();
  return brush.style() == Qt::NoBrush ? PLAIN_TEXT : brush.color();
}

}  // namespace

ConsoleStrip::ConsoleStrip(const QPlainTextEdit* source, QWidget* stage) : QLabel(stage), source_(source) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setTextFormat(Qt::RichText);
  setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  setWordWrap(true);
  setFont(ui::ui_font(11));
  setMargin(8);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 0, 0, 170));
  setPalette(p);
  hide();
  stage->installEventFilter(this);
  connect(source_->document(), &QTextDocument::contentsChanged, this, [this] {
    if (active_) refresh();
  });
}

void ConsoleStrip::set_active(bool active) {
  active_ = active;
  if (!active) {
    hide();
    return;
  }
  refresh();
  place();
  show();
  raise();
}

bool ConsoleStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && active_) place();
  return QLabel::eventFilter(watched, event);
}

void ConsoleStrip::refresh() {
  QStringList html;
  QStringList plain;
  // Walks back from the end; blank lines don't use up one of the LINES places.
  for (QTextBlock b = source_->document()->lastBlock(); b.isValid() && html.size() < LINES; b = b.previous()) {
    if (b.text().isEmpty()) continue;
    // Escaped, since a printed "<" would otherwise be read as markup.
    html.prepend(
        QStringLiteral("<span style=\"color:%1\">%2</span>").arg(line_color(b).name(), b.text().toHtmlEscaped()));
    plain.prepend(b.text());
  }
  setText(html.join(QStringLiteral("<br>")));
  setAccessibleName(plain.join(QLatin1Char('\n')));
}

// The lower part of the stage, as high as its lines need.
void ConsoleStrip::place() {
  const QWidget* stage = parentWidget();
  const int height = fontMetrics().lineSpacing() * LINES + 2 * margin();
  setGeometry(0, stage->height() - height, stage->width(), height);
}

}  // namespace kiv::ide
