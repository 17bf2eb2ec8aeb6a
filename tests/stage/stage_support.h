// A run host with its window parts, for tests that run real programs and
// then use the stage as a learner would: click buttons, watch animations,
// touches and popups.
#pragma once

#include <QTest>
#include <QWidget>

#include "core/model/records.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "stage/bot_button.h"
#include "stage/drawing_plan.h"
#include "stage/live_stage.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "test_support.h"

namespace kiv::test {

struct StageFixture {
  QWidget root;
  ide::ProgramDocument doc;
  ide::OutputPanel* out = new ide::OutputPanel(&root);
  stage::StageView* stage = new stage::StageView(&root);
  stage::RunHost host{ide::program_source(doc), out, stage, &root, ide::application_folder()};

  StageFixture() {
    root.resize(1000, 500);
    out->setGeometry(0, 0, 500, 400);
    stage->setGeometry(500, 0, 480, 400);
    root.show();
  }

  // Runs `program` and waits until it has finished.
  void run(const QString& program, int ms = 10000) {
    doc.replace_text(program);
    run_to_end(ms);
  }
  // Runs the editor's text as it stands and waits until the run has finished.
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

  QStringList lines() const { return output_texts(*out); }
};

}  // namespace kiv::test
