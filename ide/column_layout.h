// How the main area shares its width between the project panel, the editor
// column and the stage column.
//
// The project panel is always 200 pixels wide. The editor and the stage ask
// for 450 pixels each; width beyond 1100 pixels goes to both in equal parts,
// and below that the editor keeps its 450 and the stage gets what is left.
// Hidden columns take no width, so in quick-run mode the stage column alone
// fills the area.
#pragma once

#include <QLayout>
#include <QList>

namespace kiv::ide {

inline constexpr int PROJECT_WIDTH = 200;
inline constexpr int COLUMN_WANT = 450;

struct ColumnWidths {
  int project = 0, editor = 0, stage = 0;
  bool operator==(const ColumnWidths&) const = default;
};

// The widths for a total width, given which of the three columns are shown.
ColumnWidths share_widths(int total, bool project_shown, bool editor_shown, bool stage_shown);

// A layout of exactly three columns (project, editor, stage), added in that
// order, each taking the full height.
class ColumnLayout : public QLayout {
 public:
  explicit ColumnLayout(QWidget* parent = nullptr);
  ~ColumnLayout() override;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QSize sizeHint() const override;
  QSize minimumSize() const override { return {0, 0}; }
  void setGeometry(const QRect& r) override;

 private:
  bool shown(int index) const;
  QList<QLayoutItem*> items_;
};

}  // namespace kiv::ide
