// The plot in a terminal of character cells: the title, the axis labels and
// the tick labels are written as characters in the cells where they stand,
// the frame, grid, points and curve in braille dots. Looked at on an 80x25
// terminal emulated in the test, as a person would see it.

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/terminal_display.h"
#include "platform/vt_screen.h"
#include "plot_fixture.h"
#include "workbench/plot/draw_plot.h"
#include "workbench/session/session.h"

namespace velmor::testing {
namespace {

class PlotTextCellsTest : public PlotTest {
 protected:
  void SetUp() override {
    PointsOf({1, 2, 3, 4, 5}, [](double x) { return x * x; });
    Quadratic(1, 0, 0, 1);
    ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  }
  // What the display sends for the plot, seen on an 80x25 terminal.
  platform::testing::VtScreen Seen(platform::DisplayKind kind, bool braille) {
    platform::TerminalDisplayOptions options;
    options.kind = kind;
    options.braille = braille;
    platform::TerminalDisplay shown(options);
    platform::testing::VtScreen screen(80, 25);
    screen.Apply(shown.Frame(wb.Graphics.Screen(), {80, 25, 0, 0}, wb.Graphics.TextRuns()));
    // The emulator keeps no 24-bit colours; the characters are what count.
    return screen;
  }
  static bool IsBraille(char32_t c) { return c >= 0x2800 && c <= 0x28ff; }
};

// The columns of the first cell of text in a row, or 0.
int ColumnOf(const platform::testing::VtScreen& screen, int row, const std::string& text) {
  const std::string line = screen.RowText(row);
  const std::size_t at = line.find(text);
  if (at == std::string::npos) return 0;
  // Count characters, not bytes, before it.
  int column = 1;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

TEST_F(PlotTextCellsTest, BrailleWritesTitleLabelsAndTicksAsCharacters) {
  const platform::testing::VtScreen screen = Seen(platform::DisplayKind::kSymbols, true);
  // 4:3 in 25 rows of 2x4 dots: 67 columns from column 7. The title is
  // centred over the picture, in the first row.
  const int title = ColumnOf(screen, 1, "Velmor Results");
  ASSERT_GT(title, 0) << screen.RowText(1);
  EXPECT_NEAR(title + 7, 7 + 67 / 2, 1);  // NOLINT(bugprone-integer-division): a whole column
  // The X label centred under the frame, the tick labels 1..5 above it in
  // one row, left to right.
  int label_row = 0;
  for (int row = 20; row <= 25 && label_row == 0; ++row)
    if (ColumnOf(screen, row, "x data") > 0) label_row = row;
  ASSERT_GT(label_row, 0);
  int tick_row = 0;
  for (int row = label_row - 1; row >= label_row - 2 && tick_row == 0; --row)
    if (ColumnOf(screen, row, "1") > 0 && ColumnOf(screen, row, "5") > 0) tick_row = row;
  ASSERT_GT(tick_row, 0);
  int last = 0;
  for (const char* tick : {"1", "2", "3", "4", "5"}) {
    const int at = ColumnOf(screen, tick_row, tick);
    EXPECT_GT(at, last) << tick << ": " << screen.RowText(tick_row);
    last = at;
  }
  // The Y tick labels stand left of the frame: 25 in the frame's top row.
  EXPECT_GT(ColumnOf(screen, 2, "25"), 0) << screen.RowText(2);
  EXPECT_TRUE(IsBraille(screen.At(ColumnOf(screen, 2, "25") + 2, 2).ch));
  // The Y label reads down one column.
  bool found = false;
  for (int column = 1; column <= 10 && !found; ++column)
    for (int row = 1; row + 5 <= 25 && !found; ++row)
      found = screen.At(column, row).ch == U'y' && screen.At(column, row + 1).ch == U' ' &&
              screen.At(column, row + 2).ch == U'd' && screen.At(column, row + 5).ch == U'a';
  EXPECT_TRUE(found);
  // No cell of the title's holds dots, and the frame is still drawn: its
  // left edge is dots in the middle rows.
  for (int c = title; c < title + 14; ++c) EXPECT_FALSE(IsBraille(screen.At(c, 1).ch));
  int dotted = 0;
  for (int row = 5; row <= 18; ++row)
    for (int c = 1; c <= 80; ++c) dotted += IsBraille(screen.At(c, row).ch) ? 1 : 0;
  EXPECT_GT(dotted, 100);
}

TEST_F(PlotTextCellsTest, SymbolsWriteTheTextsToo) {
  const platform::testing::VtScreen screen = Seen(platform::DisplayKind::kSymbols, false);
  bool title = false;
  for (int row = 1; row <= 3; ++row) title = title || ColumnOf(screen, row, "Velmor Results") > 0;
  EXPECT_TRUE(title);
}

TEST_F(PlotTextCellsTest, PixelDisplaysShowThePictureAsDrawn) {
  platform::TerminalDisplayOptions options;
  options.kind = platform::DisplayKind::kSixel;
  const platform::TerminalDisplay shown(options);
  EXPECT_EQ(shown.Frame(wb.Graphics.Screen(), {80, 25, 10, 20}, wb.Graphics.TextRuns()),
            shown.Frame(wb.Graphics.Screen(), {80, 25, 10, 20}));
}

}  // namespace
}  // namespace velmor::testing
