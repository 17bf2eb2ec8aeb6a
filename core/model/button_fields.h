// The fields of a button record, once. The record's members, the plug-in
// proxy's keys, the JSON report of kiv-run and the declaration a record is
// made from all follow this list; docs/plugins.md documents it row for row
// (tests/core/record_docs_test.cpp holds the two together).
//
// FIELD(member, type, default, declared_by):
// - the member's type picks how the field is read and written: a text
//   (std::string), a coordinate (Value: a whole number, or a decimal while the
//   host animates a move), a whole number (int64_t), a text or absent
//   (std::optional<std::string>), a flag (bool), or statements (NodeListPtr:
//   a handler, which the JSON report leaves out);
// - `declared_by` is the declaration node's field the record's is taken
//   from (an absent or empty value there leaves the default).
// The order is the order of the keys plug-ins see.
#pragma once

#define KIV_BUTTON_FIELDS(FIELD)                                            \
  FIELD(name, std::string, "", FieldId::name)                               \
  FIELD(text, std::string, "", FieldId::text)                               \
  FIELD(text_kind, std::string, "lit", FieldId::text_kind)                  \
  FIELD(x, Value, Value(int64_t{0}), FieldId::bx)                           \
  FIELD(y, Value, Value(int64_t{0}), FieldId::by)                           \
  FIELD(color, int64_t, COLOR_DEFAULT, FieldId::color)                      \
  FIELD(image, std::optional<std::string>, std::nullopt, FieldId::image)    \
  FIELD(hidden, bool, false, FieldId::hidden)                               \
  FIELD(clickable, bool, true, FieldId::clickable)                          \
  FIELD(body, NodeListPtr, new_node_list(), FieldId::body)   /* on click */ \
  FIELD(touch, NodeListPtr, new_node_list(), FieldId::touch) /* on touch */
