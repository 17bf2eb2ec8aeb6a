// The size of the program text, for a projector or a small laptop screen.
//
// One zoom level sizes the editor, its gutter and the output panel together:
// the editor's point size, from MIN_POINTS to MAX_POINTS, with the output
// panel one point smaller as at the start (never below MIN_POINTS). Ctrl+wheel
// over any of the three changes it by one point per notch; the keys are in
// the window's key table.
#pragma once

#include <QObject>

class QWheelEvent;

namespace kiv::ide {

class CodeEditor;
class OutputPanel;

class Zoom : public QObject {
  Q_OBJECT
 public:
  static constexpr int MIN_POINTS = 8;
  static constexpr int MAX_POINTS = 32;
  static constexpr int EDITOR_POINTS = 11;
  static constexpr int OUTPUT_POINTS = 10;

  Zoom(CodeEditor* code, OutputPanel* output, QObject* parent = nullptr);

  int editor_points() const { return points_; }
  int output_points() const;

 public slots:
  // Clamped to MIN_POINTS..MAX_POINTS.
  void set_editor_points(int points);
  void zoom_in() { set_editor_points(points_ + 1); }
  void zoom_out() { set_editor_points(points_ - 1); }
  void reset() { set_editor_points(EDITOR_POINTS); }

 signals:
  void changed(int editor_points);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void on_ctrl_wheel(const QWheelEvent& e);

  CodeEditor* code_;
  OutputPanel* output_;
  int points_ = EDITOR_POINTS;
  int wheel_rest_ = 0;  // a touchpad turns in parts of a notch
};

}  // namespace kiv::ide
