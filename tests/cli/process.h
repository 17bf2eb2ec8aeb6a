// Starting the built kiv-run from the tests: standard input comes from a
// given text, standard output and standard error are captured whole.
#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace kiv::test {

struct Finished {
  int exit_code = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Runs kiv-run with the arguments, feeding `input` on standard input, in the
// working folder `cwd` (default: the test's own).
Finished run_kiv_run(const std::vector<std::string>& args, const std::string& input = "",
                     const std::filesystem::path& cwd = {});

// Runs kiv-run with its standard output on a pseudo-terminal (standard error
// is captured as usual); `out` then holds what the terminal received, with
// the terminal's CR LF line ends. With `interrupt_after`, `signal` (Ctrl+C's
// by default) is sent as soon as the terminal has shown that text. `cwd` as
// for run_kiv_run.
Finished run_kiv_run_on_terminal(const std::vector<std::string>& args, const std::string& interrupt_after = "",
                                 int signal = SIGINT, const std::filesystem::path& cwd = {});

// A fresh folder for the files of one test, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // Writes the bytes to a file of that name and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

std::string read_file(const std::filesystem::path& p);

}  // namespace kiv::test
