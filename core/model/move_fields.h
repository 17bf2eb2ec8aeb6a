// The fields of a move record, once. The record's members, the plug-in
// proxy's keys and the JSON report of kiv-run follow this list; the README's
// `moves` row names them (tests/core/record_docs_test.cpp holds the two
// together).
//
// FIELD(member, type, default): a field of optional type is absent until
// set, and then has no key. The order is the order of the keys plug-ins see.
#pragma once

#define KIV_MOVE_FIELDS(FIELD) \
  FIELD(name, std::string, "") \
  FIELD(x, int64_t, 0)         \
  FIELD(y, int64_t, 0)         \
  FIELD(smooth, bool, false)   \
  FIELD(duration, std::optional<double>, std::nullopt) /* the wait after a smooth move */
