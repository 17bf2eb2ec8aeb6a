// Node kinds. Each kind is a text constant named after itself ("PRINT_C");
// the built-in ones also have an enumerator, so the executor dispatches on an
// integer. A plug-in may invent kinds of its own: they are Kind::Other and
// keep their name in Node::type.
#pragma once

#include <string_view>

namespace kiv {

// One kind per cell, in rows; the formatter would fold them into a staircase.
// clang-format off
#define KIV_NODE_KINDS(X)                                                                                  \
  X(ASSIGN) X(PRINT) X(PRINT_C) X(IF) X(ELSE) X(FOR_N) X(FOR_C) X(BUTTON) X(ITEM) X(HIDE) X(SHOW) X(MOVE) \
  X(MUSIC) X(IMPORT_SM) X(IMPORT_LIB) X(IMPORT_KIVIF) X(IMPORT_KIVKEY) X(IMPORT_BOTLIGHT) X(IMPORT_POP)    \
  X(IMPORT_BM) X(BOTLIGHT) X(WAIT) X(FUNC_DEF) X(FUNC_CALL) X(POPUP) X(DIE_POP) X(BM_RAND) X(TOUCH)        \
  X(INPUT) X(OPEN_KEY) X(KEY_READ) X(DIE_KEY) X(MULTI) X(XY_MOVE) X(LIB_NODE) X(BLOCK)
// clang-format on

enum class Kind : unsigned char {
#define KIV_ENUM(k) k,
  KIV_NODE_KINDS(KIV_ENUM)
#undef KIV_ENUM
      Other
};

// The text constant of a built-in kind ("" for Kind::Other).
std::string_view kind_name(Kind k);
// The built-in kind of a name, or Kind::Other.
Kind kind_from_name(std::string_view name);

}  // namespace kiv
