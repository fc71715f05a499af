#pragma once
// The whole program on a headless console: keys are scripted, the program
// runs until Quit or until the script runs out at a key wait, and the test
// reads the screen it left.

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"
#include "workbench/core/program.h"
#include "workbench/core/workbench.h"

namespace velmor::testing {

class WorkbenchTest : public ::testing::Test {
 protected:
  WorkbenchTest() : console(backend), wb(console) {}

  // Runs velmor from its start; true when it ended through Quit.
  bool Run() {
    try {
      RunVelmor(wb);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }
  // Runs the main loop of an already started workbench.
  bool Continue() {
    try {
      MainLoop(wb);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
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

  void Key(int code) { backend.Press(code); }
  void Ext(int scan) { backend.PressExtended(scan); }
  void Type(const std::string& text) { backend.Type(text); }

  platform::HeadlessBackend backend;
  platform::Console console;
  Workbench wb;
};

}  // namespace velmor::testing
