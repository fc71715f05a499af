#pragma once
// A workbench on a headless console, and what a test needs to drive it:
// scripted keys in, the 80x25 cells out, and a headless display for the
// plots (it keeps the last graphics screen shown). A task that waits for a key past the
// end of the script is stopped there (platform::ScriptEnded) so the test can
// read the screen it left.

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/headless_display.h"
#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"
#include "tests/support/screen_text.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {

class HeadlessWorkbench : public ::testing::Test {
 protected:
  HeadlessWorkbench() : console(backend), wb(console) { wb.Graphics.ConnectDisplay(&pictures, ""); }

  // Runs a task until it returns (true) or waits for a key past the script.
  template <typename Task>
  bool Runs(Task task) {
    try {
      task();
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }

  // Row r as UTF-8 (box glyphs as their Unicode characters).
  std::string Row(int r) const { return console.Screen().RowText(r); }
  // Columns from..to of row r.
  std::string Cells(int r, int from, int to) const {
    return testing::Cells(console.Screen(), r, from, to);
  }
  const platform::Cell& At(int c, int r) const { return console.Screen().At(c, r); }
  bool ScreenShows(const std::string& text) const {
    for (int r = 1; r <= platform::TextScreen::kRows; ++r)
      if (Row(r).find(text) != std::string::npos) return true;
    return false;
  }

  void Key(int code) { backend.Press(code); }
  void Ext(int scan) { backend.PressExtended(scan); }
  void Type(const std::string& text) { backend.Type(text); }

  platform::HeadlessBackend backend;
  platform::Console console;
  platform::HeadlessDisplay pictures;
  Session wb;
};

}  // namespace velmor::testing
