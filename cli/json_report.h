// kiv-run --json: the run result as one JSON object with the keys "output",
// "errors", "error_body_lines", "hints", "error_line", "buttons", "moves",
// "popups", "env" and "clicks", always all present. Optional record fields ("duration", "click", "height",
// "width", "toggle", "click_default", a click's "error_line") appear only
// when they are set. "errors" keeps line -1 for a runtime failure;
// "error_line" gives the line of the statement that failed, or null;
// "error_body_lines" gives, for each entry of "errors", the line of the
// function body statement it is about, or null.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "cli/clicks.h"
#include "core/interp/run.h"

namespace kiv::cli {

nlohmann::json output_json(const OutputList& output);
nlohmann::json buttons_json(const ButtonList& buttons);
nlohmann::json moves_json(const MoveList& moves);
nlohmann::json popups_json(const PopupList& popups);
// Every variable whose name does not begin with "_" and that holds a number,
// a text, a list or a flag, as its literal form.
nlohmann::json env_json(const Env& env);
nlohmann::json clicks_json(const std::vector<ClickOutcome>& clicks);

// [line, text] for each hint.
nlohmann::json hints_json(const std::vector<Hint>& hints);

nlohmann::json report_json(const RunResult& run, const std::vector<ClickOutcome>& clicks,
                           const std::vector<Hint>& hints);

}  // namespace kiv::cli
