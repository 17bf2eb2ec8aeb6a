#include "core/model/declaration_record.h"

#include <memory>
#include <optional>

#include "core/model/colors.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

void take(std::string& field, const std::optional<std::string>& given) {
  if (given && !given->empty()) field = *given;
}
void take(std::optional<std::string>& field, const std::optional<std::string>& given) {
  if (given && !given->empty()) field = given;
}
void take(Value& field, const std::optional<int64_t>& given) {
  if (given) field = Value(*given);
}
void take(int64_t& field, const std::optional<int64_t>& given) {
  if (given) field = *given;
}
void take(bool& field, const std::optional<bool>& given) {
  if (given) field = *given;
}
void take(NodeListPtr& field, const NodeListPtr& given) {
  if (given) field = given;
}
template <class T, class M>
void take_from(T& field, const Node& n, M Node::*member) {
  take(field, n.*member);
}
template <class T>
void take_from(T&, const Node&, std::nullptr_t) {}

}  // namespace

std::variant<ButtonPtr, std::string> record_from_declaration(const Node& n) {
  auto rec = std::make_shared<ButtonRecord>();
#define KIV_TAKE_BUTTON_FIELD(member, type, initial, declared_by) take_from(rec->member, n, declared_by);
  KIV_BUTTON_FIELDS(KIV_TAKE_BUTTON_FIELD)
#undef KIV_TAKE_BUTTON_FIELD
  if (!is_color_code(rec->color)) return err(ERR_TYPE, msg::button_color_out_of_range(rec->color));
  return rec;
}

}  // namespace kiv
