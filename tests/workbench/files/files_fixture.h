#pragma once
// A workbench on the headless screen beside a fresh directory of files; the
// directory is CurrentDirectory, and the program's own current directory is
// put back after each test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"
#include "workbench/core/workbench.h"

namespace velmor::testing {

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() : console(backend), wb(console) {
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

  std::string Row(int r) const { return console.Screen().RowText(r); }
  std::string Cells(int r, int from, int to) const {
    std::string all;
    for (int c = from; c <= to; ++c)
      platform::AppendUtf8(all, platform::Cp437ToUnicode(console.Screen().At(c, r).ch));
    return all;
  }
  const platform::Cell& At(int c, int r) const { return console.Screen().At(c, r); }
  bool ScreenShows(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (Row(r).find(text) != std::string::npos) return true;
    return false;
  }
  bool Highlighted(int c, int r) const { return At(c, r).Background() == 7; }

  void Key(int code) { backend.Press(code); }
  void Ext(int scan) { backend.PressExtended(scan); }
  void Type(const std::string& text) { backend.Type(text); }

  // The task run until it returns (true) or waits for a key past the script.
  template <typename Task>
  bool Runs(Task task) {
    try {
      task();
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }

  platform::HeadlessBackend backend;
  platform::Console console;
  Workbench wb;
  std::string root;  // ends with "/"

 private:
  std::filesystem::path start_directory_;
};

}  // namespace velmor::testing
