/*
 * Builds a line's tooltip as rich text by appending the marks, then the hint, then the statement
 * help, each skipped when absent.
 */
#include "ide/editor/marks_tooltip.h"

#include "core/model/diagnostic_format.h"
#include "ide/editor/gutter_markers.h"
#include "ide/help/statement_help.h"

namespace kiv::ide {

namespace {

// Only the text is escaped; the style goes into the attribute as it is, so callers pass fixed CSS.
QString paragraph(const QString& text, const QString& style = QString()) {
  const QString open = style.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<p style=\"%1\">").arg(style);
  return open + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

QString marks_tooltip(const QList<LineMark>& marks, const StatementHelp* help, const QString& hint) {
  QString html;
  for (const LineMark& m : marks) {
    if (m.source == MarkSource::Warning) {
      html += paragraph(QStringLiteral("△ 运行到这里会出错：") + m.message,
                        QStringLiteral("color:") + WARNING_COLOR.name());
      // A warning ends here, so its note, if it has one, is not shown.
      continue;
    }
    html += paragraph(QStringLiteral("⚠ ") + QString::fromStdString(chinese_first(m.message.toStdString())),
                      QStringLiteral("color:#f44747"));
    if (!m.note.isEmpty()) html += paragraph(QStringLiteral("↳ ") + m.note, QStringLiteral("color:#f44747"));
  }
  if (!hint.isEmpty()) html += paragraph(QStringLiteral("💡 ") + hint, QStringLiteral("color:#4fa3e0"));
  if (help) {
    html += QStringLiteral("<p><b>") + help->title.toHtmlEscaped() + QStringLiteral("</b></p>");
    html += paragraph(help->explanation);
    html += paragraph(QStringLiteral("例: ") + help->example, QStringLiteral("font-family:monospace"));
  }
  // The result stays empty when nothing was appended, because the gutter hides its tooltip on an
  // empty string.
  return html.isEmpty() ? QString() : QStringLiteral("<qt>") + html + QStringLiteral("</qt>");
}

}  // namespace kiv::ide
