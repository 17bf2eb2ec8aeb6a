// The fields of a node, once: Node's accessors and the field table by name
// (core/model/fields.cpp) both follow this list, so an accessor cannot exist
// without its row, nor a row without its accessor. The node field table of
// docs/plugins.md puts each under its type (tests/core/record_docs_test.cpp
// holds the two together).
//
// FIELD(member, type, name, kinds, never_absent):
// - `type` is what the field holds when present; a node keeps only the
//   fields it has (see core/model/node.h);
// - `name` is the field's name for libraries and plug-ins; BUTTON and ITEM
//   keep x and y as whole numbers (bx, by), other kinds as coordinate
//   operands, so those two names have two rows, told apart by `kinds`
//   (All, Declarations or Others);
// - a `never_absent` field (a statement list) reads as an empty list when
//   the node has none, or when a library gave it a value of another type;
//   every other field may be absent, and reads so. The shared pointers
//   (spec, touch) read as null when absent.
// The order is the order names are listed in.
#pragma once

#define KIV_NODE_FIELDS(FIELD)                                                                        \
  FIELD(body, NodeListPtr, "body", All, true)                                                         \
  FIELD(else_body, NodeListPtr, "else_body", All, true)                                               \
  FIELD(name, std::string, "name", All, false)                  /* ASSIGN, BUTTON, ITEM, MOVE, ... */ \
  FIELD(value, Value, "value", All, false)                      /* ASSIGN, MUSIC, BOTLIGHT */         \
  FIELD(concat, Concat, "concat", All, false)                   /* ASSIGN, PRINT, PRINT_C */          \
  FIELD(text, std::string, "text", All, false)                  /* PRINT literal; caption */          \
  FIELD(ref, std::string, "ref", All, false)                    /* PRINT/PRINT_C variable */          \
  FIELD(str_mode, bool, "str_mode", All, false)                 /* PRINT/PRINT_C */                   \
  FIELD(list_index, int64_t, "list_index", All, false)          /* PRINT/PRINT_C */                   \
  FIELD(color, int64_t, "color", All, false)                    /* PRINT_C, BUTTON, ITEM */           \
  FIELD(condition, std::string, "condition", All, false)        /* IF, FOR_C */                       \
  FIELD(count, int64_t, "count", All, false)                    /* FOR_N */                           \
  FIELD(count_ref, std::string, "count_ref", All, false)        /* FOR_N */                           \
  FIELD(target, std::string, "target", All, false)              /* HIDE, SHOW, TOUCH */               \
  FIELD(bx, int64_t, "x", Declarations, false)                  /* BUTTON, ITEM */                    \
  FIELD(x, Coord, "x", Others, false)                           /* MOVE */                            \
  FIELD(by, int64_t, "y", Declarations, false)                  /* BUTTON, ITEM */                    \
  FIELD(y, Coord, "y", Others, false)                           /* MOVE */                            \
  FIELD(smooth, bool, "smooth", All, false)                     /* MOVE */                            \
  FIELD(duration, double, "duration", All, false)               /* MOVE (written by the executor) */  \
  FIELD(action, std::string, "action", All, false)              /* MUSIC */                           \
  FIELD(file, std::string, "file", All, false)                  /* MUSIC */                           \
  FIELD(lib_name, std::string, "lib_name", All, false)          /* IMPORT_LIB */                      \
  FIELD(seconds, double, "seconds", All, false)                 /* WAIT */                            \
  FIELD(consumed, bool, "consumed", All, false)                 /* WAIT (written by the executor) */  \
  FIELD(params, std::vector<std::string>, "params", All, false) /* FUNC_DEF */                        \
  FIELD(args, CallArgs, "args", All, false)                     /* FUNC_CALL */                       \
  FIELD(spec, std::shared_ptr<PopupSpec>, "spec", All, false)   /* POPUP (null: absent) */            \
  FIELD(lo, std::string, "lo", All, false)                      /* BM_RAND */                         \
  FIELD(hi, std::string, "hi", All, false)                      /* BM_RAND */                         \
  FIELD(prompt, std::string, "prompt", All, false)              /* INPUT */                           \
  FIELD(text_kind, std::string, "text_kind", All, false)        /* BUTTON, ITEM */                    \
  FIELD(image, std::string, "image", All, false)                /* BUTTON, ITEM */                    \
  FIELD(hidden, bool, "hidden", All, false)                     /* BUTTON, ITEM */                    \
  FIELD(clickable, bool, "clickable", All, false)               /* BUTTON, ITEM */                    \
  FIELD(touch, NodeListPtr, "touch", All, false)                /* BUTTON, ITEM (null: absent) */     \
  FIELD(axis, std::string, "axis", All, false)                  /* XY_MOVE */                         \
  FIELD(delta, int64_t, "delta", All, false)                    /* XY_MOVE */                         \
  FIELD(lib, std::string, "lib", All, false)                    /* library nodes */                   \
  FIELD(expr, std::string, "expr", All, false)                  /* PRINT, WAIT: an expression */      \
  FIELD(item, std::string, "item", All, false)                  /* ASSIGN: the element's position */
