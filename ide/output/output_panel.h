// The output panel: a read-only text view of ten lines in which a run's
// printed lines and the environment's own notices appear.
//
// Every line is written in a named style that sets only its text colour:
// `error`, `success` and `info` for the environment's lines, `c30` to `c37`
// for a program's print colours. The style name is kept on the written text
// (property STYLE_PROPERTY of its character format), so what a line was
// written as can be read back from the document.
//
// However fast a program prints, the panel stays light and the window
// answers: printed lines are written at most once per display frame, all
// that arrived in between together, and the panel keeps only the newest
// OUTPUT_LINE_LIMIT lines. When it dropped older ones, its first line says
// how many, in style `info`. The environment's own lines are written at
// once, after the printed lines that came before them.
//
// Writing a line costs the panel far more than printing it costs a
// program, so a frame writes only what fits its time (and at least a few
// hundred lines); the rest waits in the backlog for the next frame. While a
// flood lasts, the panel may thus show fewer lines than it keeps, always
// the newest contiguous ones, with the count of all others in its notice.
#pragma once

#include <optional>

#include <QPlainTextEdit>
#include <QString>
#include <QTextFormat>

#include "ide/output/frame_throttle.h"
#include "ide/output/output_backlog.h"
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

  // Appends `text` and a line break in `style`, after the lines waiting
  // before it, and scrolls to the end.
  void log(const QString& text, ui::OutputStyle style = ui::OutputStyle::Plain) override;
  // A printed line, in style "c{color}" for a colour 30 to 37 (unstyled
  // otherwise), written with the others of its frame.
  void append_output(const QString& text, std::optional<int> color) override;
  void append_outputs(const stage::PrintedLines& printed) override;
  void clear_output() override;
  void scroll_to_end() override;
  // Writes the lines waiting for their frame, as many as a frame's time
  // allows; all of them with `Budget::All`.
  enum class Budget { Frame, All };
  void flush_printed(Budget budget = Budget::All);

  // The lines dropped from the top since the panel was last cleared.
  qsizetype omitted() const { return omitted_; }

  // Its fixed height, for the tabs it shares its place with.
  QSize sizeHint() const override;

 signals:
  // A program printed a line.
  void printed();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void write_lines(const std::vector<StyledLine>& lines);
  void restart_after_gap(qsizetype gone);
  qsizetype shown_lines() const;
  void drop_oldest_lines();
  void show_omitted();
  void fix_height();

  OutputBacklog pending_;
  FrameThrottle* frames_;
  qsizetype omitted_ = 0;
  bool has_notice_ = false;  // the first line is the notice of omitted lines
};

}  // namespace kiv::ide
