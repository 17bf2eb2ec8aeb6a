// The embedded module `_kiv`: the proxy classes plug-ins see.
#include "python/proxies.h"

#include <pybind11/embed.h>
#include <pybind11/stl.h>

#include "core/model/fields.h"
#include "python/convert.h"
#include "python/node_fields.h"
#include "python/record_fields.h"
#include "python/sequence.h"

namespace kiv::python {

namespace {

// ---- KIV list values ----
struct ListTraits {
  // Indexes are used unchecked in these traits: get, set and erase need i below size, while insert
  // also takes i equal to size, which appends.
  static size_t size(ListProxy& p) { return p.list->size(); }
  static py::object get(ListProxy& p, size_t i) { return to_py((*p.list)[i]); }
  static void set(ListProxy& p, size_t i, py::handle v) { (*p.list)[i] = from_py(v); }
  static void insert(ListProxy& p, size_t i, py::handle v) {
    p.list->insert(p.list->begin() + static_cast<std::ptrdiff_t>(i), from_py(v));
  }
  static void erase(ListProxy& p, size_t i) { p.list->erase(p.list->begin() + static_cast<std::ptrdiff_t>(i)); }
};

// ---- Button records ----
struct ButtonTraits {
  // The fixed fields come first and are listed whatever they hold; the names a plug-in added in
  // extra follow.
  static std::vector<std::string> keys(ButtonProxy& p) {
    std::vector<std::string> k;
    ButtonRecord::each_field([&](std::string_view name, auto) { k.emplace_back(name); });
    for (const auto& [name, v] : p.rec->extra) k.push_back(name);
    return k;
  }
  static py::object get(ButtonProxy& p, const std::string& k) {
    const ButtonRecord& r = *p.rec;
    py::object out;
    // A fixed field wins over extra; a name found in neither gives a null handle, the sign of a
    // missing key.
    if (with_field<ButtonRecord>(k, [&](auto member) { out = field_to_py(r.*member); })) return out;
    auto it = r.extra.find(k);
    return it == r.extra.end() ? py::object() : to_py(it->second);
  }
  static void set(ButtonProxy& p, const std::string& k, py::handle v) {
    ButtonRecord& r = *p.rec;
    const Value val = from_py(v);
    bool stored = false;
    // There are three outcomes: an unknown name goes into extra, a known field takes the value,
    // and a known field that refuses it raises TypeError, so a badly typed value is not hidden in
    // extra under a field's name.
    if (!with_field<ButtonRecord>(k, [&](auto member) { stored = field_from_py(r.*member, v, val); }))
      r.extra[k] = val;
    else if (!stored)
      throw py::type_error("button record field '" + k + "' cannot hold " + py::repr(v).cast<std::string>());
  }
  // Fixed fields cannot be removed: they are not stored in extra, so the answer for them is false.
  static bool erase(ButtonProxy& p, const std::string& k) { return p.rec->extra.erase(k) != 0; }
};

// An existing record is shared, not copied: put into a second list, it shows later changes in
// both. A dictionary makes a new record, filled through ButtonTraits::set so that the same type
// checks apply; anything else fails the cast.
ButtonPtr button_from(py::handle v) {
  if (py::isinstance<ButtonProxy>(v)) return v.cast<ButtonProxy&>().rec;
  auto rec = std::make_shared<ButtonRecord>();
  ButtonProxy p{rec};
  for (auto [k, val] : v.cast<py::dict>()) ButtonTraits::set(p, k.cast<std::string>(), val);
  return rec;
}

struct ButtonsTraits {
  static size_t size(ButtonsProxy& p) { return p.list->size(); }
  static py::object get(ButtonsProxy& p, size_t i) { return py::cast(ButtonProxy{(*p.list)[i]}); }
  static void set(ButtonsProxy& p, size_t i, py::handle v) { (*p.list)[i] = button_from(v); }
  static void insert(ButtonsProxy& p, size_t i, py::handle v) {
    p.list->insert(p.list->begin() + static_cast<std::ptrdiff_t>(i), button_from(v));
  }
  static void erase(ButtonsProxy& p, size_t i) { p.list->erase(p.list->begin() + static_cast<std::ptrdiff_t>(i)); }
};

// ---- Move records ----
MoveRecord& move_at(MoveProxy& p) {
  // Moves are stored by value, so a proxy keeps the list and an index instead of a pointer, which
  // a growing vector would leave dangling. The index does not follow its record: once an earlier
  // move is erased, the proxy for index 3 names the record that was at 4.
  if (p.index >= p.list->size()) throw py::index_error("move record no longer in the list");
  return (*p.list)[p.index];
}

template <class T>
bool present(const T&) {
  return true;
}
template <class T>
bool present(const std::optional<T>& v) {
  return v.has_value();
}

// A field of optional type that is absent has no key.
struct MoveTraits {
  static std::vector<std::string> keys(MoveProxy& p) {
    const MoveRecord& m = move_at(p);
    std::vector<std::string> k;
    MoveRecord::each_field([&](std::string_view name, auto member) {
      if (present(m.*member)) k.emplace_back(name);
    });
    return k;
  }
  static py::object get(MoveProxy& p, const std::string& k) {
    const MoveRecord& m = move_at(p);
    py::object out;
    // The result of with_field is ignored because an unknown name and an absent optional field
    // both leave out null, which reads as a missing key.
    with_field<MoveRecord>(k, [&](auto member) {
      const auto& f = m.*member;
      // Decided at compile time, since a field that is not optional can be neither tested nor
      // dereferenced in this way.
      if constexpr (is_optional_field<field_type<decltype(member)>>) {
        if (f) out = field_to_py(*f);
      } else {
        out = field_to_py(f);
      }
    });
    return out;
  }
  static void set(MoveProxy& p, const std::string& k, py::handle v) {
    MoveRecord& m = move_at(p);
    const Value val = from_py(v);
    // Unlike button records, moves have no place for extra names, so an unknown key raises
    // KeyError.
    if (!with_field<MoveRecord>(k, [&](auto member) { move_field_from_py(m.*member, v, val, k); }))
      throw py::key_error("move records have no field '" + k + "'");
  }
  static bool erase(MoveProxy& p, const std::string& k) {
    MoveRecord& m = move_at(p);
    bool erased = false;
    with_field<MoveRecord>(k, [&](auto member) {
      if constexpr (is_optional_field<field_type<decltype(member)>>) {
        // Read before the reset, so that erasing a field that is already absent reports false.
        // Fields that are not optional stay as they are and also report false.
        erased = (m.*member).has_value();
        (m.*member).reset();
      }
    });
    return erased;
  }
};

// Returns a copy even when given a live move record, so a move inserted into a list is independent
// of the one it came from, unlike a button.
MoveRecord move_from(py::handle v) {
  if (py::isinstance<MoveProxy>(v)) return move_at(v.cast<MoveProxy&>());
  // MoveTraits::set reaches a record through a list and an index, so a dictionary is written into
  // a temporary list of one move. Fields it does not name keep their defaults.
  auto tmp = std::make_shared<MoveList>(1);
  MoveProxy p{tmp, 0};
  for (auto [k, val] : v.cast<py::dict>()) MoveTraits::set(p, k.cast<std::string>(), val);
  return (*tmp)[0];
}

struct MovesTraits {
  static size_t size(MovesProxy& p) { return p.list->size(); }
  static py::object get(MovesProxy& p, size_t i) { return py::cast(MoveProxy{p.list, i}); }
  static void set(MovesProxy& p, size_t i, py::handle v) { (*p.list)[i] = move_from(v); }
  static void insert(MovesProxy& p, size_t i, py::handle v) {
    p.list->insert(p.list->begin() + static_cast<std::ptrdiff_t>(i), move_from(v));
  }
  static void erase(MovesProxy& p, size_t i) { p.list->erase(p.list->begin() + static_cast<std::ptrdiff_t>(i)); }
};

// ---- Output entries: pairs (text, colour or None) ----
OutputEntry entry_from(py::handle v) {
  // Takes a sequence of length two, list or tuple alike. The text goes through str: ("hi", 3)
  // gives "hi" in colour 3, and (5, None) gives "5" without a colour.
  py::sequence s = v.cast<py::sequence>();
  if (s.size() != 2) throw py::type_error("an output entry is a pair (text, colour)");
  OutputEntry e{py::str(s[0]).cast<std::string>(), std::nullopt};
  if (!s[1].is_none()) e.color = s[1].cast<int>();
  return e;
}

struct OutputTraits {
  static size_t size(OutputProxy& p) { return p.list->size(); }
  // The pair is a new tuple, so an entry is changed by assigning a whole pair to its index.
  static py::object get(OutputProxy& p, size_t i) {
    const OutputEntry& e = (*p.list)[i];
    return py::make_tuple(e.text, e.color ? py::object(py::int_(*e.color)) : py::object(py::none()));
  }
  static void set(OutputProxy& p, size_t i, py::handle v) { (*p.list)[i] = entry_from(v); }
  static void insert(OutputProxy& p, size_t i, py::handle v) {
    p.list->insert(p.list->begin() + static_cast<std::ptrdiff_t>(i), entry_from(v));
  }
  static void erase(OutputProxy& p, size_t i) { p.list->erase(p.list->begin() + static_cast<std::ptrdiff_t>(i)); }
};

// ---- Node lists ----
struct NodesTraits {
  static size_t size(NodesProxy& p) { return p.list->size(); }
  static py::object get(NodesProxy& p, size_t i) { return py::cast(NodeProxy{(*p.list)[i]}); }
  // The node is shared with the list it came from; the cast throws on anything that is not a Node.
  static void set(NodesProxy& p, size_t i, py::handle v) { (*p.list)[i] = v.cast<NodeProxy&>().node; }
  static void insert(NodesProxy& p, size_t i, py::handle v) {
    p.list->insert(p.list->begin() + static_cast<std::ptrdiff_t>(i), v.cast<NodeProxy&>().node);
  }
  static void erase(NodesProxy& p, size_t i) { p.list->erase(p.list->begin() + static_cast<std::ptrdiff_t>(i)); }
};

}  // namespace

// Defined in env_proxy.cpp.
void bind_env(py::module_& m);

}  // namespace kiv::python

namespace py = pybind11;
using namespace kiv;
using namespace kiv::python;

// Runs when _kiv is first imported, which start-up does before a plug-in is loaded. A proxy can be
// cast to Python only once its class is registered here. The sequence and mapping class names are
// repeated in register_abcs and must match.
PYBIND11_EMBEDDED_MODULE(_kiv, m) {
  py::class_<ListProxy> list(m, "List");
  bind_sequence<ListProxy, ListTraits>(list);

  py::class_<ButtonProxy> button(m, "ButtonRecord");
  bind_mapping<ButtonProxy, ButtonTraits>(button);
  py::class_<ButtonsProxy> buttons(m, "ButtonList");
  bind_sequence<ButtonsProxy, ButtonsTraits>(buttons);

  py::class_<MoveProxy> move(m, "MoveRecord");
  bind_mapping<MoveProxy, MoveTraits>(move);
  py::class_<MovesProxy> moves(m, "MoveList");
  bind_sequence<MovesProxy, MovesTraits>(moves);

  py::class_<OutputProxy> output(m, "OutputList");
  bind_sequence<OutputProxy, OutputTraits>(output);

  py::class_<NodesProxy> nodes(m, "NodeList");
  bind_sequence<NodesProxy, NodesTraits>(nodes);

  py::class_<NodeProxy> node(m, "Node");
  // Python calls __getattr__ only after normal lookup has failed, so the methods defined on the
  // class do not pass through here.
  node.def("__getattr__", [](NodeProxy& p, const std::string& f) -> py::object {
    Node& n = *p.node;
    // A statement list read here may be changed in place: the node must
    // hold it.
    (void)own_list(n, f);
    if (f == "type") return py::str(n.type());
    if (f == "line") return py::int_(n.line);
    py::object v = node_field(n, f);
    // AttributeError is what lets hasattr, and getattr with a default, work on nodes.
    if (!v) throw py::attribute_error("node has no field '" + f + "'");
    return v;
  });
  node.def("__setattr__", [](NodeProxy& p, const std::string& f, py::handle v) {
    Node& n = *p.node;
    if (f == "type") {
      n.set_type(py::str(v).cast<std::string>());
      // kind is derived from the type name, so the two must change together.
      n.kind = kind_from_name(n.type());
    } else if (f == "line") {
      n.line = v.cast<int>();
    } else {
      set_node_field(n, f, v);
    }
  });
  // The fields are resolved by name at run time and are not attributes of the class, so dir()
  // would not show them without this.
  node.def("__dir__", [](NodeProxy& p) {
    std::vector<std::string> names = {"type", "line"};
    for (auto& f : field_names(*p.node)) names.push_back(f);
    return names;
  });
  node.def("__repr__",
           [](NodeProxy& p) { return "Node(" + p.node->type() + ", line=" + std::to_string(p.node->line) + ")"; });
  // Reading a node can create a new proxy each time, so equality compares the nodes behind the
  // proxies. Any other object compares unequal.
  node.def("__eq__", [](NodeProxy& a, py::handle b) {
    return py::isinstance<NodeProxy>(b) && b.cast<NodeProxy&>().node == a.node;
  });
  // Hashes the same pointer that __eq__ compares, so equal proxies find each other in sets and
  // dictionaries.
  node.def("__hash__", [](NodeProxy& p) { return std::hash<const void*>()(p.node.get()); });

  bind_env(m);
}

namespace kiv::python {

// Makes isinstance tests against MutableSequence and MutableMapping succeed for the proxies.
// Registering adds no methods: those the abstract classes promise have to come from bind_sequence
// and bind_mapping. The caller must hold the GIL, as ensure_started does at this point.
void register_abcs() {
  py::module_ abc = py::module_::import("collections.abc");
  py::module_ k = py::module_::import("_kiv");
  for (const char* seq : {"List", "ButtonList", "MoveList", "OutputList", "NodeList"})
    abc.attr("MutableSequence").attr("register")(k.attr(seq));
  for (const char* map : {"ButtonRecord", "MoveRecord", "Environment"})
    abc.attr("MutableMapping").attr("register")(k.attr(map));
}

}  // namespace kiv::python
