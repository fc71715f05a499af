#pragma once
// A toolkit on a headless console: scripted keys in, 80x25 cells out.

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"
#include "tests/support/screen_text.h"
#include "workbench/screen/toolkit.h"

namespace velmor::testing {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() : console(backend), ui(console) {
    ui.Initialise();
    ui.NormalColours();
    ui.FullScreen();
    console.Screen().ClearWindow();
  }

  // Row r of the screen as UTF-8 (box glyphs as their Unicode characters).
  std::string Row(int r) const { return console.Screen().RowText(r); }
  // Columns from..to of row r.
  std::string Cells(int r, int from, int to) const {
    return testing::Cells(console.Screen(), r, from, to);
  }
  const platform::Cell& At(int c, int r) const { return console.Screen().At(c, r); }
  void Fill(std::initializer_list<std::string> lines) { ui.FillMenuLines(lines); }

  platform::HeadlessBackend backend;
  platform::Console console;
  Toolkit ui;
};

}  // namespace velmor::testing
