// A scratch working folder with a lib/ folder, for in-process plug-in tests:
// plug-ins are searched in the working folder, among others. A library is
// loaded once per process, so every test names its libraries apart.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "python/bridge.h"

namespace kiv::test {

class PluginFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    kiv::python::install();
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("kiv-py-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "lib");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  void write_lib(const std::string& name, const std::string& code) {
    std::ofstream(dir_ / "lib" / (name + ".py")) << code;
  }
  std::filesystem::path old_, dir_;
};

}  // namespace kiv::test
