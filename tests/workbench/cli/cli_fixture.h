#pragma once
// Commands run as a script runs them, in a fresh directory of their own:
// files are written there, the command's words given, and its exit status,
// standard output and standard error read back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/cli/command_line.h"

namespace velmor::testing {

struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

class CommandTest : public ::testing::Test {
 protected:
  CommandTest() {
    char* here = getcwd(nullptr, 0);
    previous_ = here;
    std::free(here);
    std::string pattern = ::testing::TempDir() + "velmor_cli_XXXXXX";
    directory_ = mkdtemp(pattern.data()) ? pattern : "";
    EXPECT_FALSE(directory_.empty());
    EXPECT_EQ(chdir(directory_.c_str()), 0);
  }
  ~CommandTest() override {
    EXPECT_EQ(chdir(previous_.c_str()), 0);
    std::string command = "rm -rf '" + directory_ + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  static void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static CommandResult Run(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    CommandResult result;
    result.status = cli::RunCommand(words, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  const std::string& Directory() const { return directory_; }

 private:
  std::string previous_;
  std::string directory_;
};

}  // namespace velmor::testing
