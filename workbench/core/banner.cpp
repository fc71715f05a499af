#include "workbench/core/banner.h"

#include <array>
#include <string>

#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// Pattern rows of the product name: digits 1..9 stand for the glyphs below,
// 0 leaves its cell untouched, any other character is written as itself.
constexpr std::array<const char*, 10> kPattern = {
    "6444444444444444444444444444444444444444444444444444444442",
    "1                                                        1",
    "1  9     9  9999999  9        9     9   99999   999999   1",
    "1  9     9  9        9        99   99  9     9  9     9  1",
    "1  9     9  99999    9        9 9 9 9  9     9  999999   1",
    "1   9   9   9        9        9  9  9  9     9  9   9    1",
    "1    9 9    9        9        9     9  9     9  9    9   1",
    "1     9     9999999  9999999  9     9   99999   9     9  1",
    "1                                                        1",
    "3444444444444444444444444444444444444444444444444444444445",
};

constexpr std::array<std::uint8_t, 10> kGlyph = {0, 179, 191, 192, 196, 217, 218, 193, 197, 177};

}  // namespace

void DrawBlockLetters(Workbench& wb) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  ui.ReverseColours();
  for (int i = 0; i < static_cast<int>(kPattern.size()); ++i) {
    const char* row = kPattern[i];
    for (int j = 0; row[j] != '\0'; ++j) {
      const char ch = row[j];
      if (ch == '0') continue;
      const std::uint8_t glyph =
          (ch >= '1' && ch <= '9') ? kGlyph[ch - '0'] : static_cast<std::uint8_t>(ch);
      s.Poke(10 + j, 2 + i, glyph);
    }
  }
  ui.NormalColours();
  s.GotoXY(47, 2 + static_cast<int>(kPattern.size()) - 1 + 2);
}

namespace {

// A grey panel of rows 1..bottom with a blue window inside it holding the
// block letters, the title line on row 1 and a closing line on row bottom.
void BannerPanel(Workbench& wb, int bottom, const std::string& last_line) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  s.SetWindow(1, 1, 80, bottom);
  ui.ReverseColours();
  s.ClearWindow();
  s.SetWindow(2, 2, 79, bottom - 1);
  ui.NormalColours();
  s.ClearWindow();
  DrawBlockLetters(wb);
  ui.FullScreen();
  ui.ReverseColours();
  s.GotoXY(1, 1);
  ui.CentreText(ui.TitleLine(false));
  s.GotoXY(1, bottom);
  ui.CentreText(last_line);
  ui.NormalColours();
}

}  // namespace

void OpeningScreen(Workbench& wb) {
  auto& ui = wb.ui;
  ui.NormalColours();
  ui.FullScreen();
  BannerPanel(wb, 25, " Hit key to continue ");
  ui.FlushKeyboard();
  ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
}

void ClosingScreen(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().ClearWindow();
  BannerPanel(wb, 13, "End of Velmor Session ");
}

}  // namespace velmor
