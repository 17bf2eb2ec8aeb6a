/*
 * Translates a key event into a keysym name in two steps: find the keysym number, then look up its
 * name. x_keysym_name takes the number from the event where the platform supplies it, and
 * otherwise keysym_of_qt_key works it out from the toolkit's key code and modifiers. Both ways end
 * in keysym_name, so a key is spelled the same whichever way its number was found. The tables are
 * constant and nothing else is kept between calls.
 */
#include "stage/keysym.h"

#include <array>
#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>

namespace kiv::stage {

namespace {

// Names of the printable ASCII keysyms 0x20..0x7e; letters and digits are
// their own names.
const std::array<const char*, 95> ASCII_NAMES = {
    // clang-format off
    "space",      "exclam",    "quotedbl",     "numbersign", "dollar",     "percent", "ampersand", "apostrophe",
    "parenleft",  "parenright", "asterisk",    "plus",       "comma",      "minus",   "period",    "slash",
    "0",          "1",          "2",           "3",          "4",          "5",       "6",         "7",
    "8",          "9",          "colon",       "semicolon",  "less",       "equal",   "greater",   "question",
    "at",         "A",          "B",           "C",          "D",          "E",       "F",         "G",
    "H",          "I",          "J",           "K",          "L",          "M",       "N",         "O",
    "P",          "Q",          "R",           "S",          "T",          "U",       "V",         "W",
    "X",          "Y",          "Z",           "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    "grave",      "a",          "b",           "c",          "d",          "e",       "f",         "g",
    "h",          "i",          "j",           "k",          "l",          "m",       "n",         "o",
    "p",          "q",          "r",           "s",          "t",          "u",       "v",         "w",
    "x",          "y",          "z",           "braceleft",  "bar",        "braceright", "asciitilde",
    // clang-format on
};

// One row of the table that keysym_name scans for values outside the computed ranges. The scan
// compares every row until one matches, so the order of rows does not matter as long as each value
// appears once.
struct Named {
  uint32_t keysym;
  const char* name;
};

// Keysyms of the function, cursor, keypad and modifier keys.
const Named SPECIAL_KEYSYMS[] = {
    {0xfe03, "ISO_Level3_Shift"},
    {0xfe20, "ISO_Left_Tab"},
    {0xff08, "BackSpace"},
    {0xff09, "Tab"},
    {0xff0a, "Linefeed"},
    {0xff0b, "Clear"},
    {0xff0d, "Return"},
    {0xff13, "Pause"},
    {0xff14, "Scroll_Lock"},
    {0xff15, "Sys_Req"},
    {0xff1b, "Escape"},
    {0xff20, "Multi_key"},
    {0xff50, "Home"},
    {0xff51, "Left"},
    {0xff52, "Up"},
    {0xff53, "Right"},
    {0xff54, "Down"},
    {0xff55, "Prior"},
    {0xff56, "Next"},
    {0xff57, "End"},
    {0xff58, "Begin"},
    {0xff60, "Select"},
    {0xff61, "Print"},
    {0xff62, "Execute"},
    {0xff63, "Insert"},
    {0xff65, "Undo"},
    {0xff66, "Redo"},
    {0xff67, "Menu"},
    {0xff68, "Find"},
    {0xff69, "Cancel"},
    {0xff6a, "Help"},
    {0xff6b, "Break"},
    {0xff7e, "Mode_switch"},
    {0xff7f, "Num_Lock"},
    {0xff80, "KP_Space"},
    {0xff89, "KP_Tab"},
    {0xff8d, "KP_Enter"},
    {0xff91, "KP_F1"},
    {0xff92, "KP_F2"},
    {0xff93, "KP_F3"},
    {0xff94, "KP_F4"},
    {0xff95, "KP_Home"},
    {0xff96, "KP_Left"},
    {0xff97, "KP_Up"},
    {0xff98, "KP_Right"},
    {0xff99, "KP_Down"},
    {0xff9a, "KP_Prior"},
    {0xff9b, "KP_Next"},
    {0xff9c, "KP_End"},
    {0xff9d, "KP_Begin"},
    {0xff9e, "KP_Insert"},
    {0xff9f, "KP_Delete"},
    {0xffaa, "KP_Multiply"},
    {0xffab, "KP_Add"},
    {0xffac, "KP_Separator"},
    {0xffad, "KP_Subtract"},
    {0xffae, "KP_Decimal"},
    {0xffaf, "KP_Divide"},
    {0xffbd, "KP_Equal"},
    {0xffe1, "Shift_L"},
    {0xffe2, "Shift_R"},
    {0xffe3, "Control_L"},
    {0xffe4, "Control_R"},
    {0xffe5, "Caps_Lock"},
    {0xffe6, "Shift_Lock"},
    {0xffe7, "Meta_L"},
    {0xffe8, "Meta_R"},
    {0xffe9, "Alt_L"},
    {0xffea, "Alt_R"},
    {0xffeb, "Super_L"},
    {0xffec, "Super_R"},
    {0xffed, "Hyper_L"},
    {0xffee, "Hyper_R"},
    {0xffff, "Delete"},
};

// The function keys are consecutive, so names and values follow from an offset: 0xffbe + 4 =
// 0xffc2 is F5. The range ends at 0xffe0, just below Shift_L at 0xffe1, so it never overlaps the
// table above.
constexpr uint32_t KEYSYM_F1 = 0xffbe;
constexpr uint32_t KEYSYM_F35 = 0xffe0;
constexpr uint32_t KEYSYM_KP_0 = 0xffb0;
// Added to a Unicode code point to form its keysym: 0x010020ac stands for U+20AC.
constexpr uint32_t UNICODE_KEYSYM = 0x01000000;

// One toolkit key code with its keysyms. The code does not tell left from right, so Shift,
// Control, Meta and Alt are given their left-hand keysym.
struct QtKeysym {
  int key;
  uint32_t keysym;
  uint32_t keypad_keysym;  // with the keypad modifier; 0 when the same
};

// Toolkit key codes outside the printable ASCII range.
const QtKeysym QT_KEYSYMS[] = {
    // clang-format off
    {Qt::Key_Backspace, 0xff08, 0},      {Qt::Key_Tab, 0xff09, 0xff89},      {Qt::Key_Backtab, 0xfe20, 0},
    {Qt::Key_Return, 0xff0d, 0},         {Qt::Key_Enter, 0xff8d, 0xff8d},    {Qt::Key_Escape, 0xff1b, 0},
    {Qt::Key_Delete, 0xffff, 0xff9f},    {Qt::Key_Insert, 0xff63, 0xff9e},   {Qt::Key_Pause, 0xff13, 0},
    {Qt::Key_Print, 0xff61, 0},          {Qt::Key_SysReq, 0xff15, 0},        {Qt::Key_Clear, 0xff0b, 0xff9d},
    {Qt::Key_Home, 0xff50, 0xff95},      {Qt::Key_End, 0xff57, 0xff9c},      {Qt::Key_Left, 0xff51, 0xff96},
    {Qt::Key_Up, 0xff52, 0xff97},        {Qt::Key_Right, 0xff53, 0xff98},    {Qt::Key_Down, 0xff54, 0xff99},
    {Qt::Key_PageUp, 0xff55, 0xff9a},    {Qt::Key_PageDown, 0xff56, 0xff9b}, {Qt::Key_Shift, 0xffe1, 0},
    {Qt::Key_Control, 0xffe3, 0},        {Qt::Key_Meta, 0xffe7, 0},          {Qt::Key_Alt, 0xffe9, 0},
    {Qt::Key_AltGr, 0xfe03, 0},          {Qt::Key_CapsLock, 0xffe5, 0},      {Qt::Key_NumLock, 0xff7f, 0},
    {Qt::Key_ScrollLock, 0xff14, 0},     {Qt::Key_Super_L, 0xffeb, 0},       {Qt::Key_Super_R, 0xffec, 0},
    {Qt::Key_Menu, 0xff67, 0},           {Qt::Key_Hyper_L, 0xffed, 0},       {Qt::Key_Hyper_R, 0xffee, 0},
    {Qt::Key_Help, 0xff6a, 0},           {Qt::Key_Multi_key, 0xff20, 0},     {Qt::Key_Mode_switch, 0xff7e, 0},
    {Qt::Key_Cancel, 0xff69, 0},         {Qt::Key_Execute, 0xff62, 0},       {Qt::Key_Select, 0xff60, 0},
    {Qt::Key_Undo, 0xff65, 0},           {Qt::Key_Redo, 0xff66, 0},          {Qt::Key_Find, 0xff68, 0},
    // clang-format on
};

// Keypad keysyms of the printable keys.
const std::pair<char, uint32_t> KEYPAD_ASCII[] = {
    {' ', 0xff80}, {'*', 0xffaa}, {'+', 0xffab}, {',', 0xffac},
    {'-', 0xffad}, {'.', 0xffae}, {'/', 0xffaf}, {'=', 0xffbd},
};

// Tries the printable range, then the function keys, then the table. The keypad modifier is
// checked first within the printable range, because the toolkit uses the same key code for a digit
// on the keypad and on the main block.
std::optional<uint32_t> keysym_of_qt_key(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (key >= 0x20 && key <= 0x7e) {
    // Keypad 5 gives 0xffb0 + 5 = 0xffb5, which is named "KP_5"; without the modifier the same
    // code gives "5".
    if (keypad && key >= '0' && key <= '9') return KEYSYM_KP_0 + (key - '0');
    // A keypad key missing from this list falls through and gets its ordinary keysym.
    if (keypad)
      for (const auto& [c, sym] : KEYPAD_ASCII)
        if (c == key) return sym;
    // The toolkit reports letters in upper case; the keysym follows Shift.
    if (key >= 'A' && key <= 'Z' && !(modifiers & Qt::ShiftModifier)) return static_cast<uint32_t>(key + 0x20);
    // For printable ASCII the keysym equals the character code. Only Shift lowers or keeps a
    // letter's case above; Caps Lock is not consulted.
    return static_cast<uint32_t>(key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return KEYSYM_F1 + (key - Qt::Key_F1);
  // With the keypad modifier Key_Left gives 0xff96 (KP_Left) instead of 0xff51 (Left), while
  // Key_Backspace, whose second value is 0, stays 0xff08.
  for (const QtKeysym& k : QT_KEYSYMS)
    if (k.key == key) return keypad && k.keypad_keysym ? k.keypad_keysym : k.keysym;
  return std::nullopt;
}

// Tells whether the native virtual key of an event is a keysym. Elsewhere it is a number of
// another kind: the Windows code for the left arrow, 0x25, would be read as "percent". The prefix
// test also accepts platform names such as "wayland-egl".
bool carries_keysym() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

// The ranges and the table do not overlap, so the order of the tests affects only speed.
std::optional<QString> keysym_name(uint32_t keysym) {
  // The table starts at the blank, hence the offset: 0x41 reads entry 33, "A".
  if (keysym >= 0x20 && keysym <= 0x7e) return QString::fromLatin1(ASCII_NAMES[keysym - 0x20]);
  if (keysym >= KEYSYM_F1 && keysym <= KEYSYM_F35) return QStringLiteral("F%1").arg(keysym - KEYSYM_F1 + 1);
  if (keysym >= KEYSYM_KP_0 && keysym <= KEYSYM_KP_0 + 9) return QStringLiteral("KP_%1").arg(keysym - KEYSYM_KP_0);
  for (const Named& n : SPECIAL_KEYSYMS)
    if (n.keysym == keysym) return QString::fromLatin1(n.name);
  // At least four hexadecimal digits, padded with zeros and in upper case: 0x010000e9 becomes
  // "U00E9". The bare offset, code point 0, has no name.
  if (keysym > UNICODE_KEYSYM && keysym <= UNICODE_KEYSYM + 0x10ffff)
    return QStringLiteral("U%1").arg(keysym - UNICODE_KEYSYM, 4, 16, QLatin1Char('0')).toUpper();
  return std::nullopt;
}

std::optional<QString> qt_key_keysym_name(int key, Qt::KeyboardModifiers modifiers) {
  if (auto sym = keysym_of_qt_key(key, modifiers)) return keysym_name(*sym);
  return std::nullopt;
}

QString x_keysym_name(const QKeyEvent& e) {
  // Zero means the event carries no native key, as with synthesised events. A native keysym
  // without a known name does not end the search; the toolkit's key code is tried next.
  if (e.nativeVirtualKey() != 0 && carries_keysym())
    if (auto name = keysym_name(e.nativeVirtualKey())) return *name;
  return qt_key_keysym_name(e.key(), e.modifiers()).value_or(QString());
}

}  // namespace kiv::stage
