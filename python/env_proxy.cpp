// The environment as a plug-in sees it: one mapping of the program's
// variables and the internal entries (host callbacks as callables, the
// button list, the function table, the switches and the key-capture state).
#include <pybind11/functional.h>
#include <pybind11/stl.h>

#include "core/interp/run_control.h"
#include "python/convert.h"
#include "python/proxies.h"
#include "python/sequence.h"

namespace kiv::python {

namespace {

// A Python callable held by a C++ callback: its last reference is dropped
// under the GIL, whichever thread drops it.
std::shared_ptr<py::object> hold(py::handle fn) {
  // The Python reference count is touched twice, here and in the deleter. Copies of the shared
  // pointer change a C++ count alone, so callbacks can be copied and dropped by threads without
  // the GIL.
  return std::shared_ptr<py::object>(new py::object(py::reinterpret_borrow<py::object>(fn)), [](py::object* o) {
    py::gil_scoped_acquire gil;
    delete o;
  });
}

py::object opt_color(std::optional<int> c) { return c ? py::object(py::int_(*c)) : py::object(py::none()); }

// Host callbacks called from plug-in code release the GIL while they run.
py::object callback_to_py(Env& env, const std::string& k) {
  HostCallbacks& cb = env.callbacks;
  if (k == "_print_cb" && cb.print)
    return py::cpp_function(
        [f = cb.print](const std::string& t, py::object color) {
          // The colour is converted before the GIL is released, because reading a Python object
          // needs the lock.
          std::optional<int> c;
          if (!color.is_none()) c = color.cast<int>();
          py::gil_scoped_release r;
          f(t, c);
        },
        py::arg("text"), py::arg("color") = py::none());
  if (k == "_input_cb" && cb.input)
    return py::cpp_function(
        [f = cb.input](const std::string& prompt) {
          // The lock is back when this scope ends, before the returned C++ string is turned into a
          // Python one.
          py::gil_scoped_release r;
          return f(prompt);
        },
        py::arg("prompt") = "");
  if (k == "_key_start_cb" && cb.key_start)
    return py::cpp_function([f = cb.key_start]() {
      py::gil_scoped_release r;
      f();
    });
  if (k == "_key_stop_cb" && cb.key_stop)
    return py::cpp_function([f = cb.key_stop]() {
      py::gil_scoped_release r;
      f();
    });
  if (k == "_key_read_cb" && cb.key_read)
    return py::cpp_function([f = cb.key_read]() {
      py::gil_scoped_release r;
      return f();
    });
  if (k == "_music_cb" && cb.music)
    return py::cpp_function(
        [f = cb.music](const std::string& action, py::dict data) {
          // The dictionary is read in full while the GIL is held; after the release the host sees
          // plain MusicData.
          MusicData d;
          if (data.contains("file")) d.file = py::str(data["file"]).cast<std::string>();
          if (data.contains("value")) d.value = from_py(data["value"]);
          py::gil_scoped_release r;
          f(action, d);
        },
        py::arg("action"), py::arg("data") = py::dict());
  if (k == "_stop_requested")
    return py::cpp_function([] {
      // Read when called: the control of the work on the calling thread.
      const RunControl* control = current_run_control();
      // On a thread with no run control the answer is False.
      return control != nullptr && control->stopped();
    });
  if (k == "_key_press_cb" && cb.key_press)
    return py::cpp_function([f = cb.key_press](const std::string& t, const std::string& sym) {
      py::gil_scoped_release r;
      f(t, sym);
    });
  return py::object();
}

// The reverse of callback_to_py: makes a Python callable the host callback k, with None clearing
// it. Returns false when k is not a name it handles, and EnvTraits::set then stores the value as a
// variable.
bool callback_from_py(Env& env, const std::string& k, py::handle v) {
  HostCallbacks& cb = env.callbacks;
  const bool clear = v.is_none();
  auto fn = clear ? nullptr : hold(v);
  if (k == "_print_cb") {
    cb.print = clear ? nullptr
                     : std::function<void(const std::string&, std::optional<int>)>(
                           [fn](const std::string& t, std::optional<int> c) {
                             // The caller may be a host thread without the GIL, so it is taken
                             // before the held object is touched. A Python exception leaves the
                             // callback as a C++ error_already_set.
                             py::gil_scoped_acquire g;
                             (*fn)(t, opt_color(c));
                           });
  } else if (k == "_input_cb") {
    cb.input = clear ? nullptr : std::function<std::string(const std::string&)>([fn](const std::string& p) {
      py::gil_scoped_acquire g;
      // Whatever the plug-in returns is passed through str, so a function that returns None yields
      // the text "None".
      return py::str((*fn)(p)).cast<std::string>();
    });
  } else if (k == "_key_start_cb" || k == "_key_stop_cb") {
    auto f = clear ? nullptr : std::function<void()>([fn] {
      py::gil_scoped_acquire g;
      (*fn)();
    });
    (k == "_key_start_cb" ? cb.key_start : cb.key_stop) = f;
  } else if (k == "_key_read_cb") {
    cb.key_read = clear ? nullptr : std::function<std::string()>([fn] {
      py::gil_scoped_acquire g;
      return py::str((*fn)()).cast<std::string>();
    });
  } else if (k == "_music_cb") {
    cb.music =
        clear
            ? nullptr
            : std::function<void(const std::string&, const MusicData&)>([fn](const std::string& a, const MusicData& d) {
                py::gil_scoped_acquire g;
                py::dict data;
                // An absent file or value gets no key, which matches the contains tests made in
                // the other direction.
                if (d.file) data["file"] = *d.file;
                if (d.value) data["value"] = to_py(*d.value);
                (*fn)(a, data);
              });
  } else {
    return false;
  }
  return true;
}

// The mapping operations behind the Environment class. A name is first matched against the
// internal entries, then looked up among the variables. A null handle from get means that the key
// is missing, which is different from a key whose value is None.
struct EnvTraits {
  static std::vector<std::string> keys(EnvProxy& p) {
    Env& e = *p.env;
    std::vector<std::string> k;
    for (auto& [name, v] : e.variables()) k.push_back(name);
    // An internal entry is listed when get finds it, so the two cannot disagree. The probe builds
    // the full Python object, including the whole function table, just to test for it.
    for (const char* internal :
         {"_button_list", "_func_table", "_xym", "_kivif", "_key_open", "_key_buf", "_print_cb", "_input_cb",
          "_key_start_cb", "_key_stop_cb", "_key_read_cb", "_music_cb", "_key_press_cb", "_stop_requested"})
      if (get(p, internal)) k.emplace_back(internal);
    return k;
  }
  static py::object get(EnvProxy& p, const std::string& k) {
    Env& e = *p.env;
    // Ordinary names skip the chain of comparisons. An underscore name that matches no entry, or
    // whose entry is unset, falls through to the variables.
    if (!k.empty() && k[0] == '_') {
      if (k == "_button_list") return e.button_list ? py::cast(ButtonsProxy{e.button_list}) : py::object();
      if (k == "_func_table") {
        if (!e.func_table) return py::object();
        py::dict d;
        // The dictionary is built anew at each read: adding or removing keys in it does not change
        // the function table, but the nodes in it are the live ones.
        e.func_table->for_each(
            [&d](const std::string& name, const NodePtr& node) { d[py::str(name)] = py::cast(NodeProxy{node}); });
        return d;
      }
      // These two switches exist as keys only while they are true, so setting one to False makes
      // its key disappear. The optional key_open below can be present and False.
      if (k == "_xym") return e.xym ? py::object(py::bool_(true)) : py::object();
      if (k == "_kivif") return e.kivif ? py::object(py::bool_(true)) : py::object();
      if (k == "_key_open") return e.key_open ? py::object(py::bool_(*e.key_open)) : py::object();
      if (k == "_key_buf") return e.key_buf ? py::object(py::str(*e.key_buf)) : py::object();
      if (py::object cb = callback_to_py(e, k)) return cb;
    }
    Value v;
    if (!e.get(k, v)) return py::object();
    return to_py(v);
  }
  static void set(EnvProxy& p, const std::string& k, py::handle v) {
    Env& e = *p.env;
    if (k == "_button_list" && py::isinstance<ButtonsProxy>(v))
      e.button_list = v.cast<ButtonsProxy&>().list;
    else if (k == "_xym")
      e.xym = truth(v);
    else if (k == "_kivif")
      e.kivif = truth(v);
    else if (k == "_key_open")
      e.key_open = truth(v);
    else if (k == "_key_buf")
      e.key_buf = py::str(v).cast<std::string>();
    else if (k == "_stop_requested") {
      // Read-only: a plug-in cannot hide a stop from the others.
    } else if (callback_from_py(e, k, v)) {
    } else
      e.set(k, from_py(v));
  }
  static bool erase(EnvProxy& p, const std::string& k) {
    Env& e = *p.env;
    // The assignment yields false, so its negation reports that the key was there. A switch that
    // is already off falls through to the variables.
    if (k == "_xym" && e.xym) return !(e.xym = false);
    if (k == "_kivif" && e.kivif) return !(e.kivif = false);
    if (k == "_key_open" && e.key_open) return e.key_open.reset(), true;
    if (k == "_key_buf" && e.key_buf) return e.key_buf.reset(), true;
    return e.erase(intern(k));
  }
};

}  // namespace

void bind_env(py::module_& m) {
  py::class_<EnvProxy> env(m, "Environment");
  bind_mapping<EnvProxy, EnvTraits>(env);
}

}  // namespace kiv::python
