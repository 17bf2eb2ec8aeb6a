// How the main area shares its width between the project panel, the editor
// column and the stage column.
//
// The project panel is always 200 pixels wide. The editor and the stage ask
// for 450 pixels each; width beyond 1100 pixels goes to both in equal parts,
// and below that the editor keeps its 450 and the stage gets what is left.
// Hidden columns take no width, so in quick-run mode the stage column alone
// fills the area.
//
// The user may drag the borders between the columns. The project panel
// then keeps the width it was dragged to, and the editor and the stage
// share the rest in the proportion the user chose, also as the window
// grows or shrinks.
#pragma once

#include <optional>

#include <QLayout>
#include <QList>

namespace kiv::ide {

inline constexpr int PROJECT_WIDTH = 200;
inline constexpr int COLUMN_WANT = 450;

struct ColumnWidths {
  int project = 0, editor = 0, stage = 0;
  bool operator==(const ColumnWidths&) const = default;
};

// How the user sized the columns; absent parts follow the rule above.
struct ColumnSizing {
  int project = PROJECT_WIDTH;
  std::optional<double> editor_share;  // of the width after the project panel

  // Not changed by the user: the built-in width rule applies.
  bool is_default() const { return project == PROJECT_WIDTH && !editor_share; }

  // The sizing that gives `widths` back at their total.
  static ColumnSizing from_widths(const ColumnWidths& widths);
};

// The widths for a total width, given which of the three columns are shown.
ColumnWidths share_widths(int total, bool project_shown, bool editor_shown, bool stage_shown,
                          const ColumnSizing& sizing = {});

// A layout of exactly three columns (project, editor, stage), added in that
// order, each taking the full height.
class ColumnBorder;

class ColumnLayout : public QLayout {
 public:
  static constexpr int MIN_COLUMN = 80;

  // `parent` holds the columns and the two draggable borders between them.
  explicit ColumnLayout(QWidget* parent);
  ~ColumnLayout() override;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QSize sizeHint() const override;
  QSize minimumSize() const override { return {0, 0}; }
  void setGeometry(const QRect& r) override;

  const ColumnSizing& sizing() const { return sizing_; }
  void set_sizing(const ColumnSizing& sizing);
  // The widths last laid out, and their sum.
  const ColumnWidths& widths() const { return widths_; }
  int area_width() const { return area_.width(); }
  // The borders between project and editor, and between editor and stage.
  ColumnBorder* border(int index) const { return borders_[index]; }

 private:
  bool shown(int index) const;
  void place_borders(const QRect& r);
  void drag_project_border(int x);
  void drag_stage_border(int x);

  QList<QLayoutItem*> items_;
  ColumnBorder* borders_[2];
  ColumnSizing sizing_;
  ColumnWidths widths_;
  // Where the columns were last laid out (the layout's own geometry is
  // emptied whenever the layout is invalidated).
  QRect area_;
};

}  // namespace kiv::ide
