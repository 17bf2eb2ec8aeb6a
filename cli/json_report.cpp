/*
 * Converts the outcome of a run into nlohmann JSON values. report_json is the top: it calls the
 * exported converters for output, buttons, moves, popups, variables, clicks and hints, which in
 * turn use the helpers of the unnamed namespace for single records. Nothing is kept between calls.
 * Braced lists carry the shape: when each element is a pair that begins with a string the result
 * is an object, otherwise an array.
 */
#include "cli/json_report.h"

#include <string>

namespace kiv::cli {

using nlohmann::json;

namespace {

// Coordinates are whole numbers, except while the editor animates a move.
json number_json(const Value& v) {
  // A flag is written as 1 or 0, not as true or false; a value that passes none of the three tests
  // becomes null.
  if (v.is_int()) return v.as_int();
  if (v.is_decimal()) return v.as_decimal();
  if (v.is_flag()) return v.flag() ? 1 : 0;
  return nullptr;
}

json optional_text(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }

json optional_line(const std::optional<int>& line) { return line ? json(*line) : json(nullptr); }

// Overload resolution on the field's type picks the conversion for button_json, so a record field
// of a new type may need an overload here.
json field_json(const std::string& v) { return v; }
json field_json(const Value& v) { return number_json(v); }
json field_json(int64_t v) { return v; }
json field_json(const std::optional<std::string>& v) { return optional_text(v); }
json field_json(bool v) { return v; }

// Every field but the handlers.
json button_json(const ButtonRecord& b) {
  json j = json::object();
  ButtonRecord::each_field([&](std::string_view name, auto member) {
    // The lambda is generic, so the branch is not instantiated for handler fields and they need no
    // field_json overload. Unlike in move_json, an absent optional text keeps its key, with null.
    if constexpr (!is_handler_field<field_type<decltype(member)>>) j[std::string(name)] = field_json(b.*member);
  });
  return j;
}

// A field of optional type that is absent has no key.
json move_json(const MoveRecord& m) {
  json j = json::object();
  MoveRecord::each_field([&](std::string_view name, auto member) {
    const auto& f = m.*member;
    if constexpr (is_optional_field<field_type<decltype(member)>>) {
      if (f) j[std::string(name)] = *f;
    } else {
      j[std::string(name)] = f;
    }
  });
  return j;
}

json spec_json(const PopupSpec& s) {
  json lines = json::array();
  if (s.lines)
    for (const PopupLine& l : *s.lines) lines.push_back({{"text", l.text}, {"kind", l.kind}});
  json buttons = json::array();
  if (s.buttons)
    for (const PopupButton& b : *s.buttons) {
      json j = {{"text", b.text}};
      if (b.click) j["click"] = *b.click;
      buttons.push_back(std::move(j));
    }
  json j = {{"title", s.title}, {"lines", std::move(lines)}, {"buttons", std::move(buttons)}, {"max", s.max}};
  if (s.height) j["height"] = *s.height;
  if (s.width) j["width"] = *s.width;
  if (s.toggle) j["toggle"] = {{"hide", s.toggle->hide}, {"show", s.toggle->show}};
  if (s.click_default) j["click_default"] = *s.click_default;
  return j;
}

}  // namespace

json output_json(const OutputList& output) {
  json a = json::array();
  for (const OutputEntry& e : output) a.push_back({e.text, e.color ? json(*e.color) : json(nullptr)});
  return a;
}

json buttons_json(const ButtonList& buttons) {
  json a = json::array();
  // Null pointers are skipped, so positions can shift: a list of A, null, B gives an array where B
  // has index 1, not 2.
  for (const ButtonPtr& b : buttons)
    if (b) a.push_back(button_json(*b));
  return a;
}

json moves_json(const MoveList& moves) {
  json a = json::array();
  for (const MoveRecord& m : moves) a.push_back(move_json(m));
  return a;
}

json popups_json(const PopupList& popups) {
  json a = json::array();
  for (const PopupRecord& p : popups) {
    json j = {{"action", p.action}};
    // An "open" record without a spec still gets the key, filled from a default PopupSpec; other
    // actions get no "spec" at all.
    if (p.action == "open") j["spec"] = spec_json(p.spec ? *p.spec : PopupSpec{});
    a.push_back(std::move(j));
  }
  return a;
}

json env_json(const Env& env) {
  json o = json::object();
  for (const auto& [name, value] : env.variables()) {
    if (!name.empty() && name[0] == '_') continue;
    if (!(value.is_number() || value.is_text() || value.is_list())) continue;
    o[name] = literal_form(value);
  }
  return o;
}

json clicks_json(const std::vector<ClickOutcome>& clicks) {
  json a = json::array();
  for (const ClickOutcome& c : clicks) {
    // Handled first because the full entry below dereferences output and moves, which must be set
    // whenever no_handler is false.
    if (c.handler.no_handler) {
      a.push_back({{"name", c.name}, {"no_handler", true}});
      continue;
    }
    json j = {{"name", c.name},
              {"output", output_json(*c.handler.output)},
              {"error", optional_text(c.handler.error)},
              {"moves", moves_json(*c.handler.moves)}};
    if (c.handler.failure_line) j["error_line"] = *c.handler.failure_line;
    a.push_back(std::move(j));
  }
  return a;
}

json hints_json(const std::vector<Hint>& hints) {
  json a = json::array();
  for (const Hint& h : hints) a.push_back({h.line, h.text});
  return a;
}

json report_json(const RunResult& run, const std::vector<ClickOutcome>& clicks, const std::vector<Hint>& hints) {
  json errors = json::array();
  json body_lines = json::array();
  for (const Diagnostic& d : run.errors) {
    errors.push_back({d.line, d.message});
    body_lines.push_back(optional_line(d.body_line));
  }
  // A part the run does not have becomes an empty array or object, so its key keeps the same JSON
  // type either way.
  return {{"output", run.output ? output_json(*run.output) : json::array()},
          {"errors", std::move(errors)},
          {"error_body_lines", std::move(body_lines)},
          {"hints", hints_json(hints)},
          {"error_line", optional_line(run.failure_line)},
          {"buttons", run.buttons ? buttons_json(*run.buttons) : json::array()},
          {"moves", run.moves ? moves_json(*run.moves) : json::array()},
          {"popups", run.popups ? popups_json(*run.popups) : json::array()},
          {"env", run.env ? env_json(*run.env) : json::object()},
          {"clicks", clicks_json(clicks)}};
}

}  // namespace kiv::cli
