// Lines of the output panel that name a program line ("[第 N 行] ...") lead
// there: a click on such a line asks for line N, and the pointer shows a
// hand over it. A click that ends a drag selects text as usual instead.
#pragma once

#include <optional>

#include <QObject>
#include <QStringView>

class QPlainTextEdit;
class QWidget;

namespace kiv::ide {

// The N of a text that starts with "[第 N 行]", or nothing.
std::optional<int> linked_line(QStringView text);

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
