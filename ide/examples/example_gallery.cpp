/*
 * Shows the examples of a folder as a list with pictures and lets the user pick one. The
 * constructor loads them all and makes one row for each; the dialog then only accepts or rejects,
 * and the caller reads the pick from chosen().
 */
#include "ide/examples/example_gallery.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ide/examples/stage_sketch.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QSize SKETCH_SIZE(160, 120);

QIcon example_icon(const ExampleInfo& e) {
  // A transparent picture of the same size keeps the text of such a row in line with the others.
  if (e.objects.empty()) {
    QPixmap blank(SKETCH_SIZE);
    blank.fill(Qt::transparent);
    return QIcon(blank);
  }
  return QIcon(stage_sketch(e.objects, SKETCH_SIZE));
}

}  // namespace

ExampleGallery::ExampleGallery(const QString& examples_folder, QWidget* parent)
    : QDialog(parent),
      examples_(load_examples(examples_folder)),
      list_(new QListWidget(this)),
      open_(new QPushButton(QStringLiteral("打开"), this)) {
  setWindowTitle(QStringLiteral("📖 示例"));
  resize(620, 560);
  list_->setAccessibleName(QStringLiteral("📖 示例"));
  list_->setIconSize(SKETCH_SIZE);
  list_->setSpacing(4);
  list_->setWordWrap(true);
  list_->setFont(ui::ui_font(10));
  // Rows are added in the order of examples_, and chosen() relies on a row's number being its
  // index there.
  for (size_t i = 0; i < examples_.size(); ++i) {
    const ExampleInfo& e = examples_[i];
    auto* row = new QListWidgetItem(example_icon(e), e.title + QLatin1Char('\n') + e.description, list_);
    row->setToolTip(e.path);
  }
  // With a row selected from the start, the default button has an example to open.
  if (list_->count() > 0) list_->setCurrentRow(0);
  open_->setAccessibleName(open_->text());
  open_->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("关闭"), this);
  close->setAccessibleName(close->text());

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  connect(open_, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
}

// Points into examples_, so it is valid only as long as the dialog lives. Null when no row is
// current, as in an empty list.
const ExampleInfo* ExampleGallery::chosen() const {
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(examples_.size()) ? &examples_[row] : nullptr;
}

}  // namespace kiv::ide
