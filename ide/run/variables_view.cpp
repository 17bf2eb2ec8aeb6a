#include "ide/run/variables_view.h"

#include <QHeaderView>

#include "ui/theme.h"

namespace kiv::ide {

namespace {

// Qt measures a header's labels in the bold of its font (the face of a
// highlighted section), which loads bold faces, Chinese ones among them,
// that nothing else on the window uses. Most learners never open this tab:
// the labels are measured when the header is first shown, before it is
// drawn, and from then on as Qt always does.
class HeaderMeasuredWhenShown : public QHeaderView {
 public:
  explicit HeaderMeasuredWhenShown(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  QSize sectionSizeFromContents(int logical_index) const override {
    return shown_ ? QHeaderView::sectionSizeFromContents(logical_index) : QSize();
  }

  void showEvent(QShowEvent* event) override {
    if (!shown_) {
      shown_ = true;
      resizeSections();
      emit geometriesChanged();
    }
    QHeaderView::showEvent(event);
  }

 private:
  bool shown_ = false;
};

}  // namespace

VariablesView::VariablesView(QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new HeaderMeasuredWhenShown(this));
  setColumnCount(3);
  setHorizontalHeaderLabels({QStringLiteral("名字"), QStringLiteral("值"), QStringLiteral("类型")});
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFrameShape(QFrame::NoFrame);
  setFont(ui::ui_font(10));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
  // The output panel's colours; a style sheet, as the header needs one.
  setStyleSheet(
      QStringLiteral("QTableWidget { background: %1; color: %2; gridline-color: #333333; }"
                     "QHeaderView::section { background: %3; color: %4; border: none; padding: 2px 6px; }")
          .arg(ui::color::output_bg.name(), ui::color::text.name(), ui::color::bar.name(), ui::color::dim.name()));
  horizontalHeader()->setSectionResizeMode(NAME, QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(VALUE, QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(KIND, QHeaderView::ResizeToContents);
  // The output panel's height is the tabs' height: the table scrolls instead
  // of growing.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

QSize VariablesView::sizeHint() const { return {QTableWidget::sizeHint().width(), 0}; }

QSize VariablesView::minimumSizeHint() const { return {QTableWidget::minimumSizeHint().width(), 0}; }

bool VariablesView::is_changed(int row) const {
  const QTableWidgetItem* cell = item(row, VALUE);
  return cell && cell->font().bold();
}

void VariablesView::show_variables(const VariableSnapshot& variables) {
  const std::vector<bool> changed = changed_rows(shown_, variables);
  const int rows = static_cast<int>(variables.size());
  // ResizeToContents measures every cell on each change; once per refresh
  // is enough.
  setUpdatesEnabled(false);
  setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    const VariableRow& v = variables[static_cast<size_t>(r)];
    set_cell(r, NAME, v.name, false);
    set_cell(r, VALUE, v.value, changed[static_cast<size_t>(r)]);
    set_cell(r, KIND, v.kind, false);
  }
  setUpdatesEnabled(true);
  shown_ = variables;
}

void VariablesView::forget() {
  setRowCount(0);
  shown_.clear();
}

// Cells are reused from one refresh to the next.
void VariablesView::set_cell(int row, int column, const std::string& text, bool bold) {
  const QString s = QString::fromStdString(text);
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem(s);
    setItem(row, column, cell);
  } else if (cell->text() != s) {
    cell->setText(s);
  }
  if (cell->font().bold() != bold) {
    QFont f = font();
    f.setBold(bold);
    cell->setFont(f);
  }
}

}  // namespace kiv::ide
