// The words of the language: every statement word, every import and every
// form of values or statements, one row each. Each row says how the word is
// written, which import it needs, how the editor colours it, what completion
// inserts for it and which reference entry explains it.
//
// Everything that knows the language's words reads them here: the parser's
// statement table takes the text a form opens with and the import it needs,
// the highlighter its colouring rows, completion its templates, the
// reference (F1) and the statement help its entries, the hints the words a
// statement starts with. The rows are in the order completion lists them.
#pragma once

#include <iterator>
#include <span>
#include <string_view>

namespace kiv::words {

// What a word needs imported first (a built-in switch, or the xym library).
enum class Import : unsigned char { None, Sm, Slowmove, Bm, Pop, KivKey, Botlight, Xym, KivIf };

// How the editor colours a word; the editor gives each its own style.
enum class Colour : unsigned char {
  None,
  Entry,
  Bot,
  Item,
  Def,
  Print,
  Wait,
  Import,
  Move,
  Hide,
  Show,
  Control,
  Value
};

enum class Kind : unsigned char {
  Opens,       // coloured where a line opens with it
  Word,        // coloured wherever it stands as a whole word outside quotes
  ImportName,  // a name written after `import` (coloured as the import line)
  Form,        // a shape of values or statements, with no word of its own to colour
};

struct Completion {
  std::string_view insert;  // the template, its placeholders the learner types over
  std::string_view label;
  bool empty() const { return insert.empty(); }
};

struct Word {
  std::string_view text;  // as written ("/bot/", "print", "kiv-if"); a form's shape
  Kind kind;
  Import needs;
  Colour colour;
  // Characters of a line opening with it that take its colour; 0: its text.
  unsigned char coloured;
  // A statement starts with it: the hints put it right when it is written
  // in capitals or misspelt.
  bool head;
  Completion completion;       // none for a word another row's template writes
  std::string_view reference;  // the title of the reference entry explaining it
};

// clang-format off
inline constexpr Word kWords[] = {
    // text             kind              needs            colour            n  head   completion                                                  reference
    {"/being/",         Kind::Opens,      Import::None,     Colour::Entry,   0, false, {"/being/", "程序入口"},                                    "程序入口 /being/"},
    {"/bot/",           Kind::Opens,      Import::None,     Colour::Bot,     0, false, {"/bot/A/txt/\"A\"/x=0/y=0", "按钮"},                       "按钮 /bot/"},
    {"/p/",             Kind::Opens,      Import::None,     Colour::Item,    0, false, {"/p/A/txt/\"A\"/x=0/y=0", "物品"},                         "物品 /p/"},
    // Coloured up to its "(" when the line has one (see the highlighter).
    {"/def/",           Kind::Opens,      Import::None,     Colour::Def,     6, false, {"/def/(A)#", "自定义函数"},                                 "定义函数 /def/"},
    {"/h/",             Kind::Opens,      Import::None,     Colour::Hide,    0, false, {"/h/A/h/", "隐藏"},                                        "隐藏 /h/"},
    {"/L/",             Kind::Opens,      Import::None,     Colour::Show,    0, false, {"/L/A/L/", "显示（L 必须大写）"},                          "显示 /L/"},
    // Refused with the advice to write L in capitals, but coloured as what it means.
    {"/l/",             Kind::Opens,      Import::None,     Colour::Show,    0, false, {},                                                         "显示 /L/"},
    {"/m/",             Kind::Opens,      Import::None,     Colour::Move,    0, false, {"/m/A/x=0/y=0", "瞬移"},                                   "瞬移 /m/"},
    // Both slide forms colour five characters.
    {"/sm/",            Kind::Opens,      Import::Slowmove, Colour::Move,    5, false, {"/sm/A/x=0/y=0", "滑动"},                                  "滑动 /sm/"},
    {"/xym/",           Kind::Opens,      Import::Xym,      Colour::Move,    0, false, {"/xym/A/x+10", "坐标挪动"},                                "坐标挪动 /xym/"},
    {"/e/",             Kind::Opens,      Import::None,     Colour::Control, 0, false, {"/e/A/e/#", "触碰事件"},                                   "触碰事件 /e/"},
    {"print",           Kind::Word,       Import::None,     Colour::Print,   0, true,  {"print(\"A\")", "输出文字"},                              "输出文字 print"},
    {"print(str …)",    Kind::Form,       Import::None,     Colour::None,    0, false, {"print(str A)", "打印变量"},                               "打印变量 print(str …)"},
    {"wait",            Kind::Word,       Import::None,     Colour::Wait,    0, true,  {"wait(1)", "等待"},                                        "等待 wait"},
    // The templates of the import names write the word. The names are in
    // the order the message for an unknown import lists them.
    {"import",          Kind::Word,       Import::None,     Colour::Import,  0, true,  {},                                                         "导入 import"},
    {"sm",              Kind::ImportName, Import::Sm,       Colour::Import,  0, false, {"import sm", "导入滑动库"},                                "导入 import"},
    {"slowmove",        Kind::ImportName, Import::Slowmove, Colour::Import,  0, false, {"import slowmove", "导入滑动库"},                          "导入 import"},
    {"botlight",        Kind::ImportName, Import::Botlight, Colour::Import,  0, false, {"import botlight", "导入按钮发亮"},                        "导入 import"},
    {"pop",             Kind::ImportName, Import::Pop,      Colour::Import,  0, false, {"import pop", "导入弹窗"},                                 "导入 import"},
    {"bm",              Kind::ImportName, Import::Bm,       Colour::Import,  0, false, {"import bm", "导入随机数"},                                "导入 import"},
    {"xym",             Kind::ImportName, Import::Xym,      Colour::Import,  0, false, {"import xym", "导入坐标"},                                 "导入 import"},
    {"kiv-if",          Kind::ImportName, Import::KivIf,    Colour::Import,  0, false, {"import kiv-if", "导入比大小"},                            "导入 import"},
    {"kiv-key",         Kind::ImportName, Import::KivKey,   Colour::Import,  0, false, {"import kiv-key", "导入读键盘"},                           "导入 import"},
    {"def ",            Kind::Opens,      Import::None,     Colour::Def,     0, true,  {"def A /v=1", "调用函数"},                                 "调用函数 def"},
    {"die key",         Kind::Opens,      Import::KivKey,   Colour::Control, 0, false, {"die key", "停止读键盘"},                                  "停止读键盘 die key"},
    {"if",              Kind::Word,       Import::None,     Colour::Control, 0, true,  {"if A:", "条件判断"},                                      "如果 if"},
    {"%",               Kind::Form,       Import::None,     Colour::None,    0, false, {"if A % 2 = 0:", "是不是双数（% 求余数）"},                "余数 %"},
    {"for",             Kind::Word,       Import::None,     Colour::Control, 0, true,  {"for(次数):", "按次数循环"},                               "计次循环 for(次数)"},
    {"for 条件:",        Kind::Form,       Import::None,     Colour::None,    0, false, {"for 条件:", "循环，直到条件成立"},                        "条件循环 for 条件:"},
    {"else",            Kind::Word,       Import::None,     Colour::Control, 0, true,  {"else:", "否则"},                                          "否则 else"},
    {"str",             Kind::Word,       Import::None,     Colour::Value,   0, false, {"str A", "转字符串"},                                      "打印变量 print(str …)"},
    {"len",             Kind::Word,       Import::None,     Colour::Value,   0, false, {"len(A)", "列表有几个"},                                   "列表长度 len()"},
    {"a[K]",            Kind::Form,       Import::None,     Colour::None,    0, false, {"A[0]", "列表里的第 0 个"},                                "列表元素 a[K]"},
    {"bm/",             Kind::Word,       Import::Bm,       Colour::Value,   0, false, {"bm/1/10", "随机数"},                                      "随机数 bm"},
    {"open key",        Kind::Opens,      Import::KivKey,   Colour::Control, 0, false, {"open key", "开始读键盘"},                                 "开始读键盘 open key"},
    {"sm:/m/",          Kind::Opens,      Import::Sm,       Colour::Move,    5, false, {"sm:/m/A/x=0/y=0", "滑动"},                                "滑动 sm:/m/"},
    {"{pop}",           Kind::Opens,      Import::Pop,      Colour::Bot,     0, false, {"{pop}<ti>A<ti><txt>A<txt>{pop}", "弹窗"},                 "弹窗 {pop}"},
    {"botlight_",       Kind::Opens,      Import::Botlight, Colour::Bot,     0, false, {"botlight_1", "按钮发亮"},                                 "按钮发亮 botlight"},
    {"^ ^",             Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "注释 ^ ^"},
    {"#",               Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "一行写几句 #"},
    {"c=",              Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "彩色输出 print(...)c="},
    {"and",             Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "拼接输出 and"},
    {"=",               Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "变量 ="},
    {"+ - * /",         Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "计算 + - * /"},
    {"> < and or",      Kind::Form,       Import::KivIf,    Colour::None,    0, false, {},                                                         "比较 = > < and or"},
    {"x() y()",         Kind::Form,       Import::Xym,      Colour::None,    0, false, {},                                                         "坐标比较 x() y()"},
    {"[ ]",             Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "列表 [ ]"},
    {"print(int …)",    Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "列表里的一个 print(int …)"},
    {"a[K] = V",        Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "改列表元素 a[K] = V"},
    {"a + [v]",         Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "加到列表末尾 a + [v]"},
    {"中文名字",         Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "中文名字"},
    {"input(",          Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "输入 input"},
    {"<key>",           Kind::Form,       Import::KivKey,   Colour::None,    0, false, {},                                                         "读按键 <key>"},
    {"按钮",             Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "按钮（老写法）按钮"},
    {"<pop>die<pop>",   Kind::Form,       Import::Pop,      Colour::None,    0, false, {},                                                         "关闭弹窗 <pop>die<pop>"},
    {"/m/\"…\"/m/",     Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "播放音乐 /m/\"…\"/m/"},
    {"/m/die/m/",       Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "暂停音乐 /m/die/m/"},
    {"/m/v=",           Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "音量 /m/v=/m/"},
    {"/m/s=",           Kind::Form,       Import::None,     Colour::None,    0, false, {},                                                         "播放速度 /m/s=/m/"},
};
// clang-format on

inline constexpr std::span<const Word> all() { return kWords; }

// The row of a word written exactly so; a compile-time error when there is none.
consteval const Word& word(std::string_view text) {
  for (const Word& w : kWords)
    if (w.text == text && w.kind != Kind::ImportName) return w;
  throw "not a word of the language";
}

// The word a text opens with ("if(" opens with "if"), the longest when
// several fit; a compile-time error when there is none.
consteval const Word& opening(std::string_view text) {
  // By position, not by pointer: a sanitizer build cannot compare pointers
  // into the table while it is being evaluated.
  size_t best = std::size(kWords);
  for (size_t i = 0; i < std::size(kWords); ++i) {
    const Word& w = kWords[i];
    if (w.kind != Kind::ImportName && text.starts_with(w.text) &&
        (best == std::size(kWords) || w.text.size() > kWords[best].text.size()))
      best = i;
  }
  if (best == std::size(kWords)) throw "no word of the language opens this text";
  return kWords[best];
}

// The name written after `import` for an import ("" for none).
constexpr std::string_view import_name(Import i) {
  for (const Word& w : kWords)
    if (w.kind == Kind::ImportName && w.needs == i) return w.text;
  return {};
}

}  // namespace kiv::words
