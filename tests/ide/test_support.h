// Helpers shared by the interface tests: reading the output panel back as
// lines with their styles, and finding the dialogs a test has to answer.
#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QList>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include "ide/output/output_panel.h"
#include "settings_apart.h"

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

// The visible top-level widget of type W, or null.
template <class W>
W* visible_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<W*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// The visible top-level widget of type W, waiting up to `ms` for it.
template <class W>
W* wait_for_window(int ms = 5000) {
  QDeadlineTimer deadline(ms);
  W* found = visible_window<W>();
  while (!found && !deadline.hasExpired()) {
    QTest::qWait(10);
    found = visible_window<W>();
  }
  return found;
}

// While it lives, answers every window of type W that shows with `answer`,
// for dialogs that block the call that opens them. An answer that did not
// close the window (a file dialog still loading its folder) is repeated.
template <class W>
class Answer {
 public:
  explicit Answer(std::function<void(W*)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
      if (W* w = visible_window<W>()) answer_(w);
    });
    poll_.start(20);
  }

 private:
  std::function<void(W*)> answer_;
  QTimer poll_;
};

}  // namespace kiv::test
