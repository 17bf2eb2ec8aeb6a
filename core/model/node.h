// Node: one statement of the syntax tree.
//
// A node keeps only the fields it has: beside its kind and line it holds one
// small array of (field, value) slots, in the order they were first set, so
// a leaf statement costs a few dozen bytes rather than room for the fields of
// every kind. Every field, with its type, is listed once in
// core/model/node_fields.h; each has accessors made from that list:
//   n.name()          read: an optional-like FieldRef<T> (absent or the
//                     value); a statement list (body, else_body) reads as a
//                     list, empty when absent; spec and touch read as a
//                     shared pointer, null when absent
//   n.name_if()       a pointer to the value, or null
//   n.set_name(v)     write; nullopt (or a null pointer) makes it absent
//   n.name_mut()      the value to change in place, made (empty) if absent
//   n.reset_name()    makes it absent
// The field table by name (core/model/fields.cpp) reads and writes the same
// slots. Values a library gave in a form the fields do not hold live in
// `extra()`, by name, and reach it unchanged; a plug-in kind's own name is
// kept beside them.
//
// `body` and `else_body` are held by shared pointer: a button record shares
// its declaration's body list, and a node built with given child lists keeps
// those very lists. After parsing only the executor writes to nodes, and only
// `duration` of a MOVE and `consumed` of a WAIT: their slots are made with
// the node, absent, so that the write changes a slot in place while other
// threads read the node's other fields. A BUTTON or ITEM is made with its
// (empty) body, so that its record always shares it.
//
// The interpreter's compiled form of a node (its plan) is owned by the node
// once built, behind one pointer.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/kinds.h"
#include "core/model/node_fields.h"
#include "core/model/value.h"

namespace kiv {

struct Node;
using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<NodePtr>;
using NodeListPtr = std::shared_ptr<NodeList>;

inline NodeListPtr new_node_list() { return std::make_shared<NodeList>(); }

// One part of a concatenation: a literal text or a variable reference.
struct ConcatPart {
  bool is_ref = false;
  std::string text;  // the literal text, or the variable name
  bool operator==(const ConcatPart&) const = default;
};
using Concat = std::vector<ConcatPart>;

// A coordinate operand of a move: a whole number or a variable name.
using Coord = std::variant<int64_t, std::string>;

// The arguments of a function call: (parameter, expression text), in order.
using CallArgs = std::vector<std::pair<std::string, std::string>>;

struct PopupSpec;

// What the interpreter keeps of a node (see interp/plan.h), built once and
// owned by the node. Opaque here: the model does not depend on the
// interpreter.
struct NodePlanBase {
  virtual ~NodePlanBase() = default;
};

// Library values by field name (see core/model/fields.h).
using ExtraFields = std::map<std::string, Value, std::less<>>;

// The fields, by number, in the order of the list.
enum class FieldId : unsigned char {
#define KIV_FIELD_ID(member, ...) member,
  KIV_NODE_FIELDS(KIV_FIELD_ID)
#undef KIV_FIELD_ID
};

// A field read from a node: absent, or the value, which stays the node's.
// Reads like a const std::optional<T>; valid while the node keeps its
// fields as they are.
template <class T>
class FieldRef {
 public:
  constexpr FieldRef() = default;
  constexpr explicit FieldRef(const T* p) : p_(p) {}

  constexpr explicit operator bool() const { return p_ != nullptr; }
  constexpr bool has_value() const { return p_ != nullptr; }
  const T& operator*() const { return *p_; }
  const T* operator->() const { return p_; }
  const T* get() const { return p_; }
  const T& value() const {
    if (!p_) throw std::bad_optional_access();
    return *p_;
  }
  template <class U>
  T value_or(U&& fallback) const {
    return p_ ? *p_ : static_cast<T>(std::forward<U>(fallback));
  }
  // A copy of the field, to keep beyond the node.
  std::optional<T> copy() const { return p_ ? std::optional<T>(*p_) : std::nullopt; }
  operator std::optional<T>() const { return copy(); }

  friend bool operator==(const FieldRef& a, std::nullopt_t) { return !a.p_; }
  friend bool operator==(const FieldRef& a, const FieldRef& b) {
    if (!a.p_ || !b.p_) return a.p_ == b.p_;
    return *a.p_ == *b.p_;
  }
  template <class U>
  friend bool operator==(const FieldRef& a, const std::optional<U>& b) {
    if (!a.p_ || !b) return !a.p_ && !b;
    return *a.p_ == *b;
  }
  template <class U>
  requires(!std::is_same_v<U, FieldRef> && !std::is_same_v<U, std::nullopt_t> &&
           requires(const T& t, const U& u) { t == u; }) friend bool
  operator==(const FieldRef& a, const U& b) {
    return a.p_ && *a.p_ == b;
  }

 private:
  const T* p_ = nullptr;
};

namespace node_detail {

template <FieldId>
struct FieldTypeOf;
#define KIV_FIELD_TYPE(member, T, ...)  \
  template <>                           \
  struct FieldTypeOf<FieldId::member> { \
    using type = T;                     \
  };
KIV_NODE_FIELDS(KIV_FIELD_TYPE)
#undef KIV_FIELD_TYPE

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsFieldRef : std::false_type {};
template <class T>
struct IsFieldRef<FieldRef<T>> : std::true_type {};

const NodeList& no_statements();

}  // namespace node_detail

// One field a node has: which, whether it reads as present, and its value.
class FieldSlot {
 public:
  static constexpr size_t BYTES = 40;

  template <class T>
  FieldSlot(FieldId id, T value, bool present) : id_(id), present_(present) {
    static_assert(sizeof(T) <= BYTES && alignof(T) <= alignof(std::max_align_t));
    ::new (static_cast<void*>(bytes_)) T(std::move(value));
  }
  FieldSlot(FieldSlot&& o) noexcept;
  FieldSlot(const FieldSlot&) = delete;
  FieldSlot& operator=(const FieldSlot&) = delete;
  ~FieldSlot();

  FieldId id() const { return id_; }
  bool present() const { return present_; }
  void set_present(bool p) { present_ = p; }
  template <class T>
  T& as() {
    return *std::launder(reinterpret_cast<T*>(bytes_));
  }
  template <class T>
  const T& as() const {
    return *std::launder(reinterpret_cast<const T*>(bytes_));
  }
  // Moves out the statement list this slot holds, if it holds one.
  NodeListPtr take_list();

 private:
  FieldId id_;
  bool present_;
  alignas(8) unsigned char bytes_[BYTES];
};

struct Node {
  Kind kind = Kind::Other;

 private:
  // Beside the kind, in the node's first bytes: how many slots it has, and
  // the fields of the first ones.
  static constexpr unsigned INDEXED = 10;
  unsigned char slot_count_ = 0;
  FieldId ids_[INDEXED] = {};

 public:
  int line = -1;

  Node() = default;
  explicit Node(Kind k, int ln = -1);
  Node(std::string type_name, int ln);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // Frees child lists without recursion, however deep the tree.
  ~Node();

  // The kind's text: kind_name(kind) for a built-in kind, a plug-in's own
  // name otherwise.
  const std::string& type() const;
  // Sets the kind's text and with it the kind.
  void set_type(std::string type_name);

  // Library values by field name (see core/model/fields.h).
  const ExtraFields& extra() const;
  ExtraFields& extra_mut();

  // ---- Fields by number (the accessors below are made from these) ----

  // The value of field `id`, which holds a T; null when absent.
  template <class T>
  const T* find(FieldId id) const {
    const FieldSlot* s = slot(id);
    return s && s->present() ? &s->as<T>() : nullptr;
  }
  template <class T>
  T* find(FieldId id) {
    FieldSlot* s = slot(id);
    return s && s->present() ? &s->as<T>() : nullptr;
  }
  // Sets field `id` to `value`.
  template <class T>
  T& put(FieldId id, T value) {
    if (FieldSlot* s = slot(id)) {
      s->as<T>() = std::move(value);
      s->set_present(true);
      return s->as<T>();
    }
    return add_slot(FieldSlot(id, std::move(value), true)).template as<T>();
  }
  // Makes field `id` absent.
  void erase(FieldId id);
  // Whether field `id` is present.
  bool has(FieldId id) const {
    const FieldSlot* s = slot(id);
    return s && s->present();
  }

 private:
  // The accessors' work, by field type.
  template <class T, bool NeverAbsent>
  decltype(auto) read(FieldId id) const {
    const T* p = find<T>(id);
    if constexpr (NeverAbsent) {
      return static_cast<const NodeList&>(p && *p ? **p : node_detail::no_statements());
    } else if constexpr (node_detail::IsSharedPtr<T>::value) {
      static const T none;
      return static_cast<const T&>(p ? *p : none);
    } else {
      return FieldRef<T>(p);
    }
  }
  template <class T, bool NeverAbsent>
  T& ensure(FieldId id) {
    T* p = find<T>(id);
    if (!p) p = &put<T>(id, T{});
    if constexpr (std::is_same_v<T, NodeListPtr>)
      if (!*p) *p = new_node_list();
    return *p;
  }
  template <class T, class V>
  void write(FieldId id, V&& v) {
    using D = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<D, std::nullopt_t>) {
      erase(id);
    } else if constexpr (node_detail::IsOptional<D>::value || node_detail::IsFieldRef<D>::value) {
      if (v)
        put<T>(id, T(*v));
      else
        erase(id);
    } else if constexpr (node_detail::IsSharedPtr<T>::value) {
      if (v)
        put<T>(id, T(std::forward<V>(v)));
      else
        erase(id);
    } else {
      put<T>(id, T(std::forward<V>(v)));
    }
  }

 public:
#define KIV_NODE_ACCESSORS(member, T, name, kinds, never_absent)                   \
  decltype(auto) member() const { return read<T, never_absent>(FieldId::member); } \
  const T* member##_if() const { return find<T>(FieldId::member); }                \
  T& member##_mut() { return ensure<T, never_absent>(FieldId::member); }           \
  template <class V>                                                               \
  void set_##member(V&& v) {                                                       \
    write<T>(FieldId::member, std::forward<V>(v));                                 \
  }                                                                                \
  void reset_##member() { erase(FieldId::member); }
  KIV_NODE_FIELDS(KIV_NODE_ACCESSORS)
#undef KIV_NODE_ACCESSORS

  // The interpreter's plan of this node once it is built (see
  // interp/plan.h); the node owns it.
  mutable std::atomic<const NodePlanBase*> plan_ready{nullptr};

 private:
  struct Rare {
    std::string type;  // a plug-in kind's name
    ExtraFields extra;
  };

  // The first slots' fields are looked up in the node itself, so that
  // asking for a field the node lacks reads no slot.
  const FieldSlot* slot(FieldId id) const {
    const unsigned indexed = slot_count_ < INDEXED ? slot_count_ : INDEXED;
    for (unsigned i = 0; i < indexed; ++i)
      if (ids_[i] == id) return &slots_[i];
    for (unsigned i = INDEXED; i < slot_count_; ++i)
      if (slots_[i].id() == id) return &slots_[i];
    return nullptr;
  }
  FieldSlot* slot(FieldId id) { return const_cast<FieldSlot*>(static_cast<const Node*>(this)->slot(id)); }
  FieldSlot& add_slot(FieldSlot&& s);
  // Makes the slots a node of its kind always has: the executor's (see
  // above), and a declaration's click handler, which its record shares.
  void reserve_run_slots();
  Rare& rare();

  FieldSlot* slots_ = nullptr;
  std::unique_ptr<Rare> rare_;
};

inline NodePtr make_node(Kind k, int line = -1) { return std::make_shared<Node>(k, line); }

}  // namespace kiv
