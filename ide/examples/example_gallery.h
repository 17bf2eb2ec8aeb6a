// "📖 示例": the gallery of the shipped examples, each with its title, a line
// of description and a picture of its stage where it has one. Opening an
// example puts an unsaved copy of it into the editor, never the shipped
// file itself.
#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "ide/examples/example_info.h"

class QListWidget;
class QPushButton;

namespace kiv::ide {

class ExampleGallery : public QDialog {
  Q_OBJECT
 public:
  ExampleGallery(const QString& examples_folder, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  QPushButton* open_button() const { return open_; }
  const std::vector<ExampleInfo>& examples() const { return examples_; }
  // The example chosen when the gallery was accepted.
  const ExampleInfo* chosen() const;

 private:
  std::vector<ExampleInfo> examples_;
  QListWidget* list_;
  QPushButton* open_;
};

}  // namespace kiv::ide
