// The output panel: a read-only text view of ten lines in which a run's
// printed lines and the environment's own notices appear.
//
// Every line is written in a named style that sets only its text colour:
// `error`, `success` and `info` for the environment's lines, `c30` to `c37`
// for a program's print colours. The style name is kept on the written text
// (property STYLE_PROPERTY of its character format), so what a line was
// written as can be read back from the document.
#pragma once

#include <optional>

#include <QPlainTextEdit>
#include <QString>
#include <QTextFormat>

#include "stage/run_output.h"

namespace kiv::ide {

class OutputPanel : public QPlainTextEdit, public stage::RunOutput {
  Q_OBJECT
 public:
  static constexpr int STYLE_PROPERTY = QTextFormat::UserProperty + 1;
  static constexpr int LINES = 10;

  explicit OutputPanel(QWidget* parent = nullptr);

  // The colour of a style, or nothing for an unknown name.
  static std::optional<QColor> style_color(const QString& style);

  // Appends `text` and a line break in `style` and scrolls to the end.
  void log(const QString& text, ui::OutputStyle style = ui::OutputStyle::Plain) override;
  // A printed line: style "c{color}" when a colour other than 0 is given.
  void append_output(const QString& text, std::optional<int> color) override;
  void clear_output() override;
  void scroll_to_end() override;

  // Its fixed height, for the tabs it shares its place with.
  QSize sizeHint() const override;

 signals:
  // A program printed a line.
  void printed();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void write(const QString& text, const QString& style);
  void fix_height();
};

}  // namespace kiv::ide
