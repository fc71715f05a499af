#pragma once
// A workbench on the headless screen beside a fresh directory of files; the
// directory is CurrentDirectory, and the program's own current directory is
// put back after each test.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_workbench.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {

class FilesTest : public HeadlessWorkbench {
 protected:
  FilesTest() {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    wb.ui.FullScreen();
    console.Screen().ClearWindow();
  }

  void SetUp() override {
    start_directory_ = std::filesystem::current_path();
    char name[] = "/tmp/velmor-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root = std::string(name) + "/";
    wb.CurrentDirectory = root;
  }
  void TearDown() override {
    std::filesystem::current_path(start_directory_);
    std::filesystem::remove_all(root);
  }

  void File(const std::string& name) { std::ofstream(root + name) << "x\n"; }
  void Directory(const std::string& name) { std::filesystem::create_directory(root + name); }
  // count data files F001.X_Y, F002.X_Y, ...
  void DataFiles(int count) {
    for (int k = 1; k <= count; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.X_Y", k);
      File(name);
    }
  }

  bool Highlighted(int c, int r) const { return At(c, r).Background() == 7; }

  std::string root;  // ends with "/"

 private:
  std::filesystem::path start_directory_;
};

}  // namespace velmor::testing
