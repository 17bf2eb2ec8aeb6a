// The fields of a node, once: Node's typed members and the field table by
// name (core/model/fields.cpp) both follow this list, so a member cannot
// exist without its row, nor a row without its member. The node field table
// of docs/plugins.md puts each under its type (tests/core/record_docs_test.cpp
// holds the two together).
//
// FIELD(member, type, name, kinds, never_absent):
// - `name` is the field's name for libraries and plug-ins; BUTTON and ITEM
//   keep x and y as whole numbers (bx, by), other kinds as coordinate
//   operands, so those two names have two rows, told apart by `kinds`
//   (All, Declarations or Others);
// - a `never_absent` field (a statement list) starts as an empty list and
//   reads as one when a library gave it a value of another type; every other
//   member starts absent.
// The order is the order names are listed in.
#pragma once

#define KIV_NODE_FIELDS(FIELD)                                                                                       \
  FIELD(body, NodeListPtr, "body", All, true)                                                                        \
  FIELD(else_body, NodeListPtr, "else_body", All, true)                                                              \
  FIELD(name, std::optional<std::string>, "name", All, false)                  /* ASSIGN, BUTTON, ITEM, MOVE, ... */ \
  FIELD(value, std::optional<Value>, "value", All, false)                      /* ASSIGN, MUSIC, BOTLIGHT */         \
  FIELD(concat, std::optional<Concat>, "concat", All, false)                   /* ASSIGN, PRINT, PRINT_C */          \
  FIELD(text, std::optional<std::string>, "text", All, false)                  /* PRINT literal; caption */          \
  FIELD(ref, std::optional<std::string>, "ref", All, false)                    /* PRINT/PRINT_C variable */          \
  FIELD(str_mode, std::optional<bool>, "str_mode", All, false)                 /* PRINT/PRINT_C */                   \
  FIELD(list_index, std::optional<int64_t>, "list_index", All, false)          /* PRINT/PRINT_C */                   \
  FIELD(color, std::optional<int64_t>, "color", All, false)                    /* PRINT_C, BUTTON, ITEM */           \
  FIELD(condition, std::optional<std::string>, "condition", All, false)        /* IF, FOR_C */                       \
  FIELD(count, std::optional<int64_t>, "count", All, false)                    /* FOR_N */                           \
  FIELD(count_ref, std::optional<std::string>, "count_ref", All, false)        /* FOR_N */                           \
  FIELD(target, std::optional<std::string>, "target", All, false)              /* HIDE, SHOW, TOUCH */               \
  FIELD(bx, std::optional<int64_t>, "x", Declarations, false)                  /* BUTTON, ITEM */                    \
  FIELD(x, std::optional<Coord>, "x", Others, false)                           /* MOVE */                            \
  FIELD(by, std::optional<int64_t>, "y", Declarations, false)                  /* BUTTON, ITEM */                    \
  FIELD(y, std::optional<Coord>, "y", Others, false)                           /* MOVE */                            \
  FIELD(smooth, std::optional<bool>, "smooth", All, false)                     /* MOVE */                            \
  FIELD(duration, std::optional<double>, "duration", All, false)               /* MOVE (written by the executor) */  \
  FIELD(action, std::optional<std::string>, "action", All, false)              /* MUSIC */                           \
  FIELD(file, std::optional<std::string>, "file", All, false)                  /* MUSIC */                           \
  FIELD(lib_name, std::optional<std::string>, "lib_name", All, false)          /* IMPORT_LIB */                      \
  FIELD(seconds, std::optional<double>, "seconds", All, false)                 /* WAIT */                            \
  FIELD(consumed, std::optional<bool>, "consumed", All, false)                 /* WAIT (written by the executor) */  \
  FIELD(params, std::optional<std::vector<std::string>>, "params", All, false) /* FUNC_DEF */                        \
  FIELD(args, std::optional<CallArgs>, "args", All, false)                     /* FUNC_CALL */                       \
  FIELD(spec, std::shared_ptr<PopupSpec>, "spec", All, false)                  /* POPUP (null: absent) */            \
  FIELD(lo, std::optional<std::string>, "lo", All, false)                      /* BM_RAND */                         \
  FIELD(hi, std::optional<std::string>, "hi", All, false)                      /* BM_RAND */                         \
  FIELD(prompt, std::optional<std::string>, "prompt", All, false)              /* INPUT */                           \
  FIELD(text_kind, std::optional<std::string>, "text_kind", All, false)        /* BUTTON, ITEM */                    \
  FIELD(image, std::optional<std::string>, "image", All, false)                /* BUTTON, ITEM */                    \
  FIELD(hidden, std::optional<bool>, "hidden", All, false)                     /* BUTTON, ITEM */                    \
  FIELD(clickable, std::optional<bool>, "clickable", All, false)               /* BUTTON, ITEM */                    \
  FIELD(touch, NodeListPtr, "touch", All, false)                               /* BUTTON, ITEM (null: absent) */     \
  FIELD(axis, std::optional<std::string>, "axis", All, false)                  /* XY_MOVE */                         \
  FIELD(delta, std::optional<int64_t>, "delta", All, false)                    /* XY_MOVE */                         \
  FIELD(lib, std::optional<std::string>, "lib", All, false)                    /* library nodes */                   \
  FIELD(expr, std::optional<std::string>, "expr", All, false)                  /* PRINT, WAIT: an expression */      \
  FIELD(item, std::optional<std::string>, "item", All, false)                  /* ASSIGN: the element's position */
