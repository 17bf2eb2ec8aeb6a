// The plain records the interpreter hands to the host: button records, move
// records, output entries and popup records, with the stage bounds and the
// reserved names.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/model/button_fields.h"
#include "core/model/colors.h"
#include "core/model/move_fields.h"
#include "core/model/node.h"
#include "core/model/value.h"

namespace kiv {

inline constexpr std::string_view KIV_VERSION = "0.9";

inline constexpr int64_t X_MIN = -240;
inline constexpr int64_t X_MAX = 240;
inline constexpr int64_t Y_MIN = -180;
inline constexpr int64_t Y_MAX = 180;

// One object on the stage, its fields as core/model/button_fields.h lists
// them. x and y are whole numbers, except while the host animates a smooth
// move, which writes intermediate decimals.
struct ButtonRecord {
#define KIV_BUTTON_MEMBER(member, type, initial, declared_by) type member = initial;
  KIV_BUTTON_FIELDS(KIV_BUTTON_MEMBER)
#undef KIV_BUTTON_MEMBER
  std::map<std::string, Value> extra;  // keys a plug-in added

  // Calls `f(name, &ButtonRecord::member)` for every field, in the list's order.
  template <class F>
  static constexpr void each_field(F&& f) {
#define KIV_VISIT_BUTTON_FIELD(member, ...) f(std::string_view(#member), &ButtonRecord::member);
    KIV_BUTTON_FIELDS(KIV_VISIT_BUTTON_FIELD)
#undef KIV_VISIT_BUTTON_FIELD
  }
};
using ButtonPtr = std::shared_ptr<ButtonRecord>;
using ButtonList = std::vector<ButtonPtr>;
using ButtonListPtr = std::shared_ptr<ButtonList>;

// The first record of the list whose name matches, or null.
ButtonPtr find_button(const ButtonList& list, std::string_view name);

// One requested move, its fields as core/model/move_fields.h lists them.
struct MoveRecord {
#define KIV_MOVE_MEMBER(member, type, initial) type member = initial;
  KIV_MOVE_FIELDS(KIV_MOVE_MEMBER)
#undef KIV_MOVE_MEMBER

  // Calls `f(name, &MoveRecord::member)` for every field, in the list's order.
  template <class F>
  static constexpr void each_field(F&& f) {
#define KIV_VISIT_MOVE_FIELD(member, ...) f(std::string_view(#member), &MoveRecord::member);
    KIV_MOVE_FIELDS(KIV_VISIT_MOVE_FIELD)
#undef KIV_VISIT_MOVE_FIELD
  }
};
using MoveList = std::vector<MoveRecord>;
using MoveListPtr = std::shared_ptr<MoveList>;

// Calls `f(&Record::member)` for the field named `name` of a record with a
// field list (ButtonRecord, MoveRecord); false when it has no such field.
template <class Record, class F>
constexpr bool with_field(std::string_view name, F&& f) {
  bool found = false;
  Record::each_field([&](std::string_view field, auto member) {
    if (found || field != name) return;
    found = true;
    f(member);
  });
  return found;
}

// The type of the field `member` points to.
template <class Member>
struct field_type_of;
template <class Record, class T>
struct field_type_of<T Record::*> {
  using type = T;
};
template <class Member>
using field_type = typename field_type_of<Member>::type;

template <class T>
inline constexpr bool is_optional_field = false;
template <class T>
inline constexpr bool is_optional_field<std::optional<T>> = true;

// Handlers are statements: plug-ins see them, the JSON report leaves them out.
template <class T>
inline constexpr bool is_handler_field = std::is_same_v<T, NodeListPtr>;

struct OutputEntry {
  std::string text;
  std::optional<int> color;
  bool operator==(const OutputEntry&) const = default;
};
using OutputList = std::vector<OutputEntry>;
using OutputListPtr = std::shared_ptr<OutputList>;

// Popup description: title, lines, buttons, size and toggle of one popup.
struct PopupLine {
  std::string text;
  std::string kind;  // "txt" or "txt2"
};
struct PopupButton {
  std::string text;
  std::optional<std::string> click;
};
struct PopupToggle {
  std::string hide;
  std::string show;
};
struct PopupSpec {
  std::string title;
  std::shared_ptr<std::vector<PopupLine>> lines = std::make_shared<std::vector<PopupLine>>();
  std::shared_ptr<std::vector<PopupButton>> buttons = std::make_shared<std::vector<PopupButton>>();
  std::optional<int64_t> height;
  std::optional<int64_t> width;
  int64_t max = 9;
  std::optional<PopupToggle> toggle;
  std::optional<std::string> click_default;
};

// "open" with a shallow copy of the node's description, or "die".
struct PopupRecord {
  std::string action;
  std::shared_ptr<PopupSpec> spec;  // null for "die"
};
using PopupList = std::vector<PopupRecord>;
using PopupListPtr = std::shared_ptr<PopupList>;

// The names an assignment may not target, compared without regard to case.
// `x` and `y` are plain names: only `x(NAME)` and `y(NAME)` read a
// coordinate, so a variable of that name is told apart by its parenthesis.
inline constexpr std::array<std::string_view, 14> RESERVED_NAMES = {
    "xy", "if", "else", "for", "def", "die", "key", "open", "wait", "break", "input", "print", "import", "return"};

}  // namespace kiv
