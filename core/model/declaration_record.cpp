/*
 * Builds a button record by starting from the defaults and overwriting what the declaration node
 * supplies. The field list expands to one take_from call per field, and the colour is checked once
 * all are taken.
 */
#include "core/model/declaration_record.h"

#include <memory>
#include <optional>

#include "core/model/colors.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

void take(std::string& field, const std::string* given) {
  if (given && !given->empty()) field = *given;
}
void take(std::optional<std::string>& field, const std::string* given) {
  if (given && !given->empty()) field = *given;
}
void take(Value& field, const int64_t* given) {
  if (given) field = Value(*given);
}
// Zero counts as given: a colour of 0 replaces the default 32 and then fails the range check.
void take(int64_t& field, const int64_t* given) {
  if (given) field = *given;
}
void take(bool& field, const bool* given) {
  if (given) field = *given;
}
void take(NodeListPtr& field, const NodeListPtr* given) {
  if (given && *given) field = *given;
}
// The node's type and the record's may differ, and the pair picks the overload: a coordinate is an
// int64_t in the node but a Value in the record.
template <FieldId id, class T>
void take_from(T& field, const Node& n) {
  take(field, n.find<typename node_detail::FieldTypeOf<id>::type>(id));
}

}  // namespace

std::variant<ButtonPtr, std::string> record_from_declaration(const Node& n) {
  auto rec = std::make_shared<ButtonRecord>();
#define KIV_TAKE_BUTTON_FIELD(member, type, initial, declared_by) take_from<declared_by>(rec->member, n);
  KIV_BUTTON_FIELDS(KIV_TAKE_BUTTON_FIELD)
#undef KIV_TAKE_BUTTON_FIELD
  if (!is_color_code(rec->color)) return err(ERR_TYPE, msg::button_color_out_of_range(rec->color));
  return rec;
}

}  // namespace kiv
