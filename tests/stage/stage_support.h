// A run host with the window's side played by small stand-ins (the program
// text, the output), for tests that run real programs and then use the stage
// as a learner would: click buttons, watch animations, touches and popups.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "core/libs/app_folder.h"
#include "core/model/records.h"
#include "recorded_output.h"
#include "settings_apart.h"
#include "stage/bot_button.h"
#include "stage/drawing_plan.h"
#include "stage/live_stage.h"
#include "stage/run_host.h"
#include "stage/run_output.h"
#include "stage/stage_view.h"
#include "top_windows.h"

namespace kiv::test {

// The program a run takes, as the editor would hand it over.
struct ProgramText {
  QString text;
  std::optional<QString> file;  // nothing while the program has no file

  stage::ProgramSource source() {
    return {[this] { return text; }, [this] { return file; }};
  }
};

struct StageFixture {
  QWidget root;
  ProgramText program;
  RecordedOutput out;
  stage::StageView* stage = new stage::StageView(&root);
  stage::RunHost host{program.source(), &out, stage, &root,
                      QDir(QString::fromStdString(application_folder())).absolutePath()};

  StageFixture() {
    root.resize(1000, 500);
    stage->setGeometry(500, 0, 480, 400);
    root.show();
  }

  // Runs `text` and waits until it has finished.
  void run(const QString& text, int ms = 10000) {
    program.text = text;
    run_to_end(ms);
  }
  // Runs the program as it stands and waits until the run has finished.
  void run_to_end(int ms = 10000) {
    host.run_code();
    QTRY_VERIFY_WITH_TIMEOUT(!host.running(), ms);
  }

  void click(const QString& name) {
    stage::BotButton* b = stage->bot_widget(name);
    QVERIFY2(b, qPrintable(name));
    b->click();
  }

  // The record's position as it is now.
  std::pair<double, double> position(const std::string& name) const {
    auto guard = host.env()->guard();
    ButtonPtr b = find_button(*host.buttons(), name);
    if (!b) return {NAN, NAN};
    auto number = [](const Value& v) { return v.is_decimal() ? v.as_decimal() : static_cast<double>(v.to_whole()); };
    return {number(b->x), number(b->y)};
  }

  // Where the stage shows the object now (a glide may be under way).
  std::pair<double, double> shown(const std::string& name) const {
    const ButtonPtr b = find_button(host.live_stage()->objects(), name);
    if (!b) return {NAN, NAN};
    return {stage::coordinate(b->x), stage::coordinate(b->y)};
  }

  // Nothing more can happen without a new run or click: every worker has
  // handed back its last call, nothing glides and no frame is due.
  bool settled() const { return host.pending_workers() == 0 && !host.busy() && !host.live_stage()->frame_due(); }

  QStringList lines() const { return out.texts(); }
  // The newest line, or an empty one when there is none.
  RecordedLine last_line() const { return out.lines().empty() ? RecordedLine{} : out.lines().back(); }
};

}  // namespace kiv::test
