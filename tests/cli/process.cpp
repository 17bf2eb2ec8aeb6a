/*
 * Starts the program at KIV_RUN_PATH with redirected standard streams, waits for it and hands back
 * its exit code and output. Both runners set up the file actions, spawn, and then collect; they
 * differ in where standard output goes. The plain one sends it to a file in a scratch folder,
 * which is read after the wait. The terminal one reads a pseudo-terminal while the child runs and
 * waits only once that has ended, because a child can block on a terminal nobody reads.
 */
#include "process.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace kiv::test {

namespace fs = std::filesystem;

namespace {

// Gives -1 both for a failed wait and for a process ended by a signal. The wait also reaps the
// child, so call it once per pid.
int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The pointers refer into `args`, which must stay alive and unchanged until the spawn. The closing
// null is what marks the end of argv.
std::vector<char*> argv_of(std::vector<std::string>& args) {
  std::vector<char*> v;
  for (std::string& a : args) v.push_back(a.data());
  v.push_back(nullptr);
  return v;
}

std::vector<std::string> with_program(const std::vector<std::string>& args) {
  std::vector<std::string> all{KIV_RUN_PATH};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

}  // namespace

ScratchDir::ScratchDir() {
  std::string tmpl = (fs::temp_directory_path() / "kiv-cli-XXXXXX").string();
  // mkdtemp writes the final name over the XXXXXX in place, so `tmpl` holds the real path only
  // after this call.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  fs::remove_all(dir_, ec);
}

std::string ScratchDir::write(const std::string& name, const std::string& bytes) const {
  fs::path p = dir_ / name;
  fs::create_directories(p.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // a process is given its path.
  std::ofstream(p, std::ios::binary) << bytes;
  return p.string();
}

// A file that cannot be opened reads as an empty string.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Files rather than pipes: nothing can block on a full pipe, and the test
// needs the whole output only once the process has ended.
Finished run_kiv_run(const std::vector<std::string>& args, const std::string& input, const fs::path& cwd) {
  ScratchDir io;
  const std::string in = io.write("stdin", input);
  const std::string out = (io.path() / "stdout").string();
  const std::string err = (io.path() / "stderr").string();

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Actions run in the order they were added: the files above are opened before the folder
  // changes, while relative paths in `args` are resolved in the new one.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  std::vector<std::string> all = with_program(args);
  std::vector<char*> argv = argv_of(all);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) throw std::runtime_error("cannot start " KIV_RUN_PATH);

  Finished f;
  f.exit_code = wait_for(pid);
  f.out = read_file(out);
  f.err = read_file(err);
  return f;
}

Finished run_kiv_run_on_terminal(const std::vector<std::string>& args, const std::string& interrupt_after, int signal,
                                 const fs::path& cwd) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
  ScratchDir io;
  const std::string err = (io.path() / "stderr").string();

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, slave, 1);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&fa, master);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  std::vector<std::string> all = with_program(args);
  std::vector<char*> argv = argv_of(all);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // While the parent keeps this end open, the read loop below would never see the terminal close
  // and would hang.
  close(slave);
  if (rc != 0) {
    close(master);
    throw std::runtime_error("cannot start " KIV_RUN_PATH);
  }

  Finished f;
  bool interrupted = false;
  char buf[4096];
  for (;;) {
    ssize_t n = read(master, buf, sizeof buf);
    if (n > 0) {
      f.out.append(buf, static_cast<size_t>(n));
      // Searches all the output so far, since the text may arrive split over two reads. The flag
      // limits it to one signal.
      if (!interrupted && !interrupt_after.empty() && f.out.find(interrupt_after) != std::string::npos) {
        kill(pid, signal);
        interrupted = true;
      }
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // EIO once the child has closed the terminal
  }
  close(master);
  f.exit_code = wait_for(pid);
  f.err = read_file(err);
  return f;
}

}  // namespace kiv::test
