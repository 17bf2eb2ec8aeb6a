// The plain records the interpreter hands to the host: button records, move
// records, output entries and popup records, with the stage bounds, the
// button defaults and the reserved names.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/node.h"
#include "core/model/colors.h"
#include "core/model/value.h"

namespace kiv {

inline constexpr std::string_view KIV_VERSION = "0.9";

inline constexpr int64_t X_MIN = -240;
inline constexpr int64_t X_MAX = 240;
inline constexpr int64_t Y_MIN = -180;
inline constexpr int64_t Y_MAX = 180;

// One object on the stage. x and y are whole numbers, except while the host
// animates a smooth move, which writes intermediate decimals.
struct ButtonRecord {
  std::string name;
  std::string text;
  std::string text_kind = "lit";
  Value x = Value(int64_t{0});
  Value y = Value(int64_t{0});
  int64_t color = COLOR_DEFAULT;
  std::optional<std::string> image;
  bool hidden = false;
  bool clickable = true;
  NodeListPtr body = new_node_list();   // click handler
  NodeListPtr touch = new_node_list();  // touch handler
  std::map<std::string, Value> extra;   // keys a plug-in added
};
using ButtonPtr = std::shared_ptr<ButtonRecord>;
using ButtonList = std::vector<ButtonPtr>;
using ButtonListPtr = std::shared_ptr<ButtonList>;

// The nine keys of BUTTON_DEFAULTS, in their order. The defaults themselves
// are the member initialisers of ButtonRecord.
inline constexpr std::array<std::string_view, 9> BUTTON_DEFAULT_KEYS = {
    "name", "text", "text_kind", "x", "y", "color", "image", "hidden", "clickable"};

// The first record of the list whose name matches, or null.
ButtonPtr find_button(const ButtonList& list, std::string_view name);

struct MoveRecord {
  std::string name;
  int64_t x = 0;
  int64_t y = 0;
  bool smooth = false;
  std::optional<double> duration;
};
using MoveList = std::vector<MoveRecord>;
using MoveListPtr = std::shared_ptr<MoveList>;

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

// The 16 names an assignment may not target, compared without regard to case.
inline constexpr std::array<std::string_view, 16> RESERVED_NAMES = {
    "x", "y", "xy", "if", "else", "for", "def", "die", "key", "open", "wait", "break", "input", "print", "import", "return"};

}  // namespace kiv
