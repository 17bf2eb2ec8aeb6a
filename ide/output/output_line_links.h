// Lines of the output panel that are about a program line (a diagnostic,
// which keeps its line as data: OutputPanel::source_line) lead there: a
// click on such a line asks for that line, and the pointer shows a hand
// over it. A click that ends a drag selects text as usual instead. What a
// line's text says makes no link: a program may print anything.
#pragma once

#include <optional>

#include <QObject>

class QPlainTextEdit;
class QWidget;

namespace kiv::ide {

class OutputLineLinks : public QObject {
  Q_OBJECT
 public:
  explicit OutputLineLinks(QPlainTextEdit* panel, QObject* parent = nullptr);

 signals:
  void lineActivated(int line);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<int> line_under(const QPoint& viewport_pos) const;

  QPlainTextEdit* panel_;
  QWidget* viewport_;
};

}  // namespace kiv::ide
