#include "workbench/core/banner.h"

#include <array>

#include "workbench/core/workbench.h"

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

void OpeningScreen(Workbench& wb) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  ui.NormalColours();
  ui.FullScreen();
  ui.ReverseColours();
  s.ClearWindow();
  s.SetWindow(2, 2, 79, 24);
  ui.NormalColours();
  s.ClearWindow();
  DrawBlockLetters(wb);
  ui.FullScreen();
  ui.ReverseColours();
  s.GotoXY(1, 1);
  ui.CentreText(ui.TitleLine(false));
  s.GotoXY(1, 25);
  ui.CentreText(" Hit key to continue ");
  ui.NormalColours();
  ui.FlushKeyboard();
  ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
}

void ClosingScreen(Workbench& wb) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  ui.FullScreen();
  s.ClearWindow();
  s.SetWindow(1, 1, 80, 13);
  ui.ReverseColours();
  s.ClearWindow();
  s.SetWindow(2, 2, 79, 12);
  ui.NormalColours();
  s.ClearWindow();
  DrawBlockLetters(wb);
  ui.FullScreen();
  ui.ReverseColours();
  s.GotoXY(1, 1);
  ui.CentreText(ui.TitleLine(false));
  s.GotoXY(1, 13);
  ui.CentreText("End of Velmor Session ");
  ui.NormalColours();
}

}  // namespace velmor
