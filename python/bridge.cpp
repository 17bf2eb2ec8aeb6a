// Loading plug-in files and calling their parse_line and execute.
#include "python/bridge.h"

#include <pybind11/embed.h>

#include "core/interp/run_control.h"
#include "core/libs/registry.h"
#include "python/convert.h"
#include "python/interpreter.h"
#include "python/proxies.h"
#include "python/stop_interrupt.h"

namespace kiv::python {

namespace {

// A module reference that is dropped under the GIL.
std::shared_ptr<py::object> hold(py::object o) {
  // The last copy may be dropped by a thread that does not hold the GIL, and a Python reference
  // count must not change without it; hence the deleter takes it itself.
  return std::shared_ptr<py::object>(new py::object(std::move(o)), [](py::object* p) {
    py::gil_scoped_acquire gil;
    delete p;
  });
}

// The record a parse_line returned, as the core's LibRecord.
LibRecord to_record(const py::dict& d, int line) {
  // "type", "line" and "lib" go to members of their own, and for "lib" just its presence counts;
  // other keys become fields in the dict's order. A "line" that is no integer throws a cast error,
  // which make_parser turns into no answer.
  LibRecord rec;
  for (auto [k, v] : d) {
    const std::string key = py::str(k).cast<std::string>();
    if (key == "type")
      rec.type = py::str(v).cast<std::string>();
    else if (key == "line")
      rec.line = v.cast<int>();
    else if (key == "lib")
      rec.has_lib_key = true;
    else
      rec.fields.emplace_back(key, from_py(v));
  }
  if (!rec.line) rec.line = line;
  return rec;
}

LibParser make_parser(std::shared_ptr<py::object> fn) {
  return [fn](const std::string& content, int line, bool sm) -> LibAnswer {
    py::gil_scoped_acquire gil;
    try {
      py::object res = (*fn)(content, line, sm);
      // The type is checked by name because a two-letter string is a sequence of size 2 as well.
      if (!py::isinstance<py::tuple>(res) && !py::isinstance<py::list>(res)) return {};
      py::sequence pair = res;
      if (pair.size() != 2) return {};
      LibAnswer a;
      // The two halves are judged separately: (dict, None) yields a record without a message,
      // (None, "text") a message without a record.
      if (py::isinstance<py::dict>(pair[0])) a.record = to_record(pair[0].cast<py::dict>(), line);
      if (py::isinstance<py::str>(pair[1])) a.message = pair[1].cast<std::string>();
      return a;
    } catch (const py::error_already_set&) {
      return {};  // a failing parse_line counts as no answer
    } catch (const py::cast_error&) {
      return {};
    }
  };
}

LibExecutor make_executor(std::shared_ptr<py::object> fn) {
  return [fn](const NodePtr& node, const EnvPtr& env, const ButtonListPtr& registry, const MoveListPtr& moves,
              const OutputListPtr& output) -> std::optional<std::string> {
    py::gil_scoped_acquire gil;
    // Without a run control the call never counts as stopped, and errors are reported as they
    // come.
    const RunControl* control = current_run_control();
    const auto stopped = [control] { return control != nullptr && control->stopped(); };
    try {
      // Scoped to the try block, so it is already gone when the handler below runs.
      StopInterrupt interrupt;
      // `output` is passed on only when there is one, so execute gets five arguments with it and
      // four without.
      py::object res =
          output ? (*fn)(NodeProxy{node}, EnvProxy{env}, ButtonsProxy{registry}, MovesProxy{moves}, OutputProxy{output})
                 : (*fn)(NodeProxy{node}, EnvProxy{env}, ButtonsProxy{registry}, MovesProxy{moves});
      // What a stopped plug-in returns or raises is not the learner's fault.
      if (stopped()) throw RunInterrupted();
      if (py::isinstance<py::str>(res)) return res.cast<std::string>();
      return std::nullopt;
    } catch (const py::error_already_set& e) {
      if (stopped()) throw RunInterrupted();
      // Ends the run with the runtime-failure diagnostic, naming the exception.
      throw std::runtime_error(describe(e));
    }
  };
}

std::optional<LibEntry> load_plugin(const std::string& name, const std::string& path) {
  // The interpreter must be running before the GIL can be taken.
  ensure_started();
  py::gil_scoped_acquire gil;
  // The prefix keeps a plug-in called "random" from replacing Python's own module in sys.modules:
  // it is entered as "kiv_lib_random".
  const std::string modname = "kiv_lib_" + name;
  // Imported outside the try block because the handler needs it for its clean-up.
  py::module_ sys = py::module_::import("sys");
  try {
    py::module_ util = py::module_::import("importlib.util");
    py::object spec = util.attr("spec_from_file_location")(modname, path);
    if (spec.is_none()) return std::nullopt;
    py::object mod = util.attr("module_from_spec")(spec);
    // Entered before the code runs, so that whatever looks the module up by name during its top
    // level finds it.
    sys.attr("modules")[py::str(modname)] = mod;
    spec.attr("loader").attr("exec_module")(mod);
    LibEntry e;
    // Either function may be absent; its member then stays unset and the entry is still returned.
    if (py::hasattr(mod, "parse_line")) e.parser = make_parser(hold(mod.attr("parse_line")));
    if (py::hasattr(mod, "execute")) e.executor = make_executor(hold(mod.attr("execute")));
    e.module = hold(mod);
    return e;
  } catch (const py::error_already_set&) {
    // A failed top level registers nothing; a corrected file loads next time.
    if (sys.attr("modules").contains(py::str(modname))) sys.attr("modules").attr("pop")(py::str(modname));
    return std::nullopt;
  }
}

}  // namespace

PluginLoader plugin_loader() { return load_plugin; }

void install() { set_plugin_loader(load_plugin); }

}  // namespace kiv::python
