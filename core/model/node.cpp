// A node's slots, and freeing a tree.
//
// A function body written on one line can nest blocks a hundred thousand
// deep, and freeing such a tree node by node from inside each parent's
// destructor would overflow the stack. The outermost node freed on a thread
// keeps a queue instead: every node freed while it runs hands its child
// lists to that queue, and the outermost node frees the queue one list at a
// time. The thread-local is a plain pointer, so it is safe even at thread
// exit.
#include "core/model/node.h"

#include <array>
#include <cstdlib>

namespace kiv {

namespace {

thread_local std::vector<NodeListPtr>* t_lists_to_free = nullptr;

// Calls f(T*) with the slot's value as the type its field holds.
template <class F>
void with_type(FieldId id, F&& f) {
  switch (id) {
#define KIV_FIELD_CASE(member, ...) \
  case FieldId::member: f(static_cast<node_detail::FieldTypeOf<FieldId::member>::type*>(nullptr)); break;
    KIV_NODE_FIELDS(KIV_FIELD_CASE)
#undef KIV_FIELD_CASE
  }
}

const std::string& built_in_type(Kind k) {
  static const auto names = [] {
    std::array<std::string, static_cast<size_t>(Kind::Other) + 1> out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = std::string(kind_name(static_cast<Kind>(i)));
    return out;
  }();
  return names[static_cast<size_t>(k)];
}

}  // namespace

const NodeList& node_detail::no_statements() {
  static const NodeList none;
  return none;
}

FieldSlot::FieldSlot(FieldSlot&& o) noexcept : id_(o.id_), present_(o.present_) {
  with_type(id_, [&](auto* t) {
    using T = std::remove_pointer_t<decltype(t)>;
    ::new (static_cast<void*>(bytes_)) T(std::move(o.as<T>()));
  });
}

FieldSlot::~FieldSlot() {
  with_type(id_, [&](auto* t) {
    using T = std::remove_pointer_t<decltype(t)>;
    std::destroy_at(&as<T>());
  });
}

NodeListPtr FieldSlot::take_list() {
  NodeListPtr out;
  with_type(id_, [&](auto* t) {
    using T = std::remove_pointer_t<decltype(t)>;
    if constexpr (std::is_same_v<T, NodeListPtr>) out = std::move(as<T>());
  });
  return out;
}

Node::Node(Kind k, int ln) : kind(k), line(ln) { reserve_run_slots(); }

Node::Node(std::string type_name, int ln) : line(ln) { set_type(std::move(type_name)); }

const std::string& Node::type() const {
  if (kind == Kind::Other && rare_) return rare_->type;
  return built_in_type(kind);
}

void Node::set_type(std::string type_name) {
  kind = kind_from_name(type_name);
  if (kind == Kind::Other)
    rare().type = std::move(type_name);
  else if (rare_)
    rare_->type.clear();
  reserve_run_slots();
}

const ExtraFields& Node::extra() const {
  static const ExtraFields none;
  return rare_ ? rare_->extra : none;
}

ExtraFields& Node::extra_mut() { return rare().extra; }

Node::Rare& Node::rare() {
  if (!rare_) rare_ = std::make_unique<Rare>();
  return *rare_;
}

void Node::reserve_run_slots() {
  // A declaration's record shares its click handler with it.
  if ((kind == Kind::BUTTON || kind == Kind::ITEM) && !slot(FieldId::body)) body_mut();
  if (kind == Kind::MOVE && !slot(FieldId::duration)) add_slot(FieldSlot(FieldId::duration, 0.0, false));
  if (kind == Kind::WAIT && !slot(FieldId::consumed)) add_slot(FieldSlot(FieldId::consumed, false, false));
}

// One slot more, exactly: a node has a handful of fields, set once.
FieldSlot& Node::add_slot(FieldSlot&& s) {
  const unsigned n = slot_count_;
  if (n == 255) throw std::length_error("a node has at most 255 fields");
  auto* grown = static_cast<FieldSlot*>(::operator new(sizeof(FieldSlot) * (n + 1)));
  for (unsigned i = 0; i < n; ++i) {
    ::new (static_cast<void*>(grown + i)) FieldSlot(std::move(slots_[i]));
    slots_[i].~FieldSlot();
  }
  if (n < INDEXED) ids_[n] = s.id();
  ::new (static_cast<void*>(grown + n)) FieldSlot(std::move(s));
  ::operator delete(slots_);
  slots_ = grown;
  slot_count_ = static_cast<unsigned char>(n + 1);
  return slots_[n];
}

void Node::erase(FieldId id) {
  FieldSlot* s = slot(id);
  if (!s || !s->present()) return;
  with_type(id, [&](auto* t) {
    using T = std::remove_pointer_t<decltype(t)>;
    s->as<T>() = T{};
  });
  s->set_present(false);
}

Node::~Node() {
  delete plan_ready.load(std::memory_order_acquire);
  std::vector<NodeListPtr> own;
  std::vector<NodeListPtr>& queue = t_lists_to_free ? *t_lists_to_free : own;
  for (unsigned i = 0; i < slot_count_; ++i) {
    if (NodeListPtr list = slots_[i].take_list()) queue.push_back(std::move(list));
    slots_[i].~FieldSlot();
  }
  ::operator delete(slots_);
  if (t_lists_to_free) return;
  t_lists_to_free = &own;
  while (!own.empty()) {
    NodeListPtr next = std::move(own.back());
    own.pop_back();
    next.reset();  // frees the list when this was its last owner
  }
  t_lists_to_free = nullptr;
}

}  // namespace kiv
