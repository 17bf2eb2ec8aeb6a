// The library registry: one per process, shared by every parse and run.
//
// A library contributes a line parser (claims statement lines and turns them
// into records) and an executor (carries out the nodes made from them). The
// built-in `xym` library is registered from the start; every other library is
// a plug-in file lib/<name>.py, found in the library folders and loaded by
// the plug-in loader that the Python bridge installs. Lookups, registrations
// and loads are serialised by one lock, held by load_lib from its registry
// test until the library is registered or the load failed, so a library is
// loaded at most once.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/env.h"
#include "core/model/node.h"
#include "core/model/records.h"

namespace kiv {

// A record a library parser returns to claim a line.
struct LibRecord {
  std::string type = "LIB_NODE";
  std::optional<int> line;
  std::vector<std::pair<std::string, Value>> fields;  // every other key, in order
  bool has_lib_key = false;                           // a record may not set `lib`
};

// A parser's answer: a record, a message, or neither (not this library's line).
struct LibAnswer {
  std::optional<LibRecord> record;
  std::optional<std::string> message;
};

using LibParser = std::function<LibAnswer(const std::string& content, int line, bool sm_imported)>;
// Returns a message that ends the run, or nothing. `output` is null for the
// executor of a library named "move", which takes four arguments.
using LibExecutor =
    std::function<std::optional<std::string>(const NodePtr& node, const EnvPtr& env, const ButtonListPtr& registry,
                                             const MoveListPtr& moves, const OutputListPtr& output)>;

struct LibEntry {
  LibParser parser;
  LibExecutor executor;
  std::shared_ptr<void> module;  // the loaded plug-in module; null for built-in libraries
};
using LibEntryPtr = std::shared_ptr<const LibEntry>;

// Thrown by the parser when a library record cannot become a node (it sets
// its own `lib`): the whole parse fails and the caller reports it.
struct ParseFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void register_lib(std::string_view name, LibParser parser, LibExecutor executor,
                  std::shared_ptr<void> module = nullptr);
LibEntryPtr get_lib(std::string_view name);
bool load_lib(std::string_view name);

// Loads lib/<name>.py at `path`; nullopt when the file fails to load.
using PluginLoader = std::function<std::optional<LibEntry>(const std::string& name, const std::string& path)>;
void set_plugin_loader(PluginLoader loader);

// The folders searched for lib/<name>.py, in order, without repeats: the
// folder of the application's own files, the running executable's folder and
// the working folder.
std::vector<std::string> library_folders();

// The node a record becomes; throws ParseFailure for a record with `lib`.
NodePtr node_from_record(const LibRecord& rec, int line, std::string_view lib_name);
// Whether this process has registered or loaded a library beside the
// built-in xym: its code may change the program's tree while it runs, so the
// executor holds the statement lists it walks only once there is one.
inline std::atomic<bool> g_plugins_loaded{false};
inline bool plugins_loaded() { return g_plugins_loaded.load(std::memory_order_relaxed); }

}  // namespace kiv
