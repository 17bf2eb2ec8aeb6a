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
// - `declared_by` is the declaration node's member the field is taken from
//   (an absent or empty value there leaves the default), or nullptr.
// The order is the order of the keys plug-ins see.
#pragma once

#define KIV_BUTTON_FIELDS(FIELD)                                          \
  FIELD(name, std::string, "", &Node::name)                               \
  FIELD(text, std::string, "", &Node::text)                               \
  FIELD(text_kind, std::string, "lit", &Node::text_kind)                  \
  FIELD(x, Value, Value(int64_t{0}), &Node::bx)                           \
  FIELD(y, Value, Value(int64_t{0}), &Node::by)                           \
  FIELD(color, int64_t, COLOR_DEFAULT, &Node::color)                      \
  FIELD(image, std::optional<std::string>, std::nullopt, &Node::image)    \
  FIELD(hidden, bool, false, &Node::hidden)                               \
  FIELD(clickable, bool, true, &Node::clickable)                          \
  FIELD(body, NodeListPtr, new_node_list(), &Node::body)   /* on click */ \
  FIELD(touch, NodeListPtr, new_node_list(), &Node::touch) /* on touch */
