// The "📦 变量" table: the program's variables with their values and kinds
// ("名字", "值", "类型"), as a debug run's pauses, the end of a run and the
// stage's handlers leave them. A value that is new or differs from the one
// shown before is bold, so a learner stepping through a loop sees what the
// last statement changed.
#pragma once

#include <QTableWidget>

#include "core/debug/variables.h"

namespace kiv::ide {

class VariablesView : public QTableWidget {
  Q_OBJECT
 public:
  enum Column { NAME, VALUE, KIND };

  explicit VariablesView(QWidget* parent = nullptr);

  // Whether the value in `row` is drawn bold.
  bool is_changed(int row) const;

  // The output panel beside it sets the height of their place.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  void show_variables(const kiv::VariableSnapshot& variables);
  // A new run: nothing is shown and every variable will count as new.
  void forget();

 private:
  void set_cell(int row, int column, const std::string& text, bool bold);

  VariableSnapshot shown_;
};

}  // namespace kiv::ide
