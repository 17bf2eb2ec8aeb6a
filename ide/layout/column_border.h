// A border between two columns of the main area that the user drags to
// share the width differently. It lies over the edge of the two columns, a
// few pixels wide, and draws nothing.
#pragma once

#include <QWidget>

namespace kiv::ide {

class ColumnBorder : public QWidget {
  Q_OBJECT
 public:
  static constexpr int GRIP = 6;

  explicit ColumnBorder(QWidget* parent = nullptr);

 signals:
  // The border is being dragged to `x`, in the parent's coordinates.
  void dragged(int x);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace kiv::ide
