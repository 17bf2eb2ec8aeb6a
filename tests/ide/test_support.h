// Helpers shared by the interface tests: files written and read back, the
// output panel read back as lines with their styles, and (top_windows.h)
// finding the dialogs a test has to answer.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "ide/output/output_panel.h"
#include "settings_apart.h"
#include "top_windows.h"

namespace kiv::test {

// Writes `bytes` to `path`, making its folders first.
inline void write_file(const QString& path, const QByteArray& bytes = "/being/\n") {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

inline QByteArray read_file(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

struct OutputLine {
  QString text;
  QString style;  // "" when unstyled
  QColor color;   // invalid when unstyled
};

// The panel's lines in order, without the empty block after the last break.
inline QList<OutputLine> output_lines(const ide::OutputPanel& panel) {
  QList<OutputLine> lines;
  QTextDocument* doc = panel.document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!b.next().isValid() && b.text().isEmpty()) break;
    OutputLine line{b.text(), {}, {}};
    auto it = b.begin();
    if (!it.atEnd()) {
      QTextCharFormat f = it.fragment().charFormat();
      line.style = f.property(ide::OutputPanel::STYLE_PROPERTY).toString();
      if (f.hasProperty(QTextFormat::ForegroundBrush)) line.color = f.foreground().color();
    }
    lines.append(line);
  }
  return lines;
}

inline QStringList output_texts(const ide::OutputPanel& panel) {
  QStringList texts;
  for (const OutputLine& l : output_lines(panel)) texts.append(l.text);
  return texts;
}

}  // namespace kiv::test
