/*
 * Draws a title line and a horizontal bar of items, then moves a frame along the bar until one is
 * chosen. The texts come from MenuText, which the pop-up menus also use, and the layout stores
 * each item's column in BarColumn. The framing reads those columns, so it can only follow the
 * layout. Arrow keys move the frame; an item's first letter, Enter or Esc ends the loop.
 */
#include <algorithm>

#include "platform/text/pc_keys.h"
#include "platform/text/upper_case.h"
#include "workbench/screen/frame_glyphs.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
// The sides replace the blanks written before and behind the text, so the text itself stays
// untouched. Calling this with kFrameBlank erases a frame drawn earlier.
void Toolkit::FrameBarItem(int style, int position) {
  auto& s = Screen();
  const FrameGlyphs& g = FrameGlyphsOf(style);
  const int c = BarColumn[position];
  const int length = static_cast<int>(MenuText[position].size());
  s.Poke(c, 2, g.top_left);
  s.Poke(c, 4, g.bottom_left);
  for (int i = 1; i <= length; ++i) {
    s.Poke(c + i, 2, g.top);
    s.Poke(c + i, 4, g.bottom);
  }
  s.Poke(c + length + 1, 2, g.top_right);
  s.Poke(c + length + 1, 4, g.bottom_right);
  s.Poke(c, 3, g.side);
  s.Poke(c + length + 1, 3, g.side);
}

void Toolkit::RunBarMenu(int highlight_style, int width, int& choice, int& position) {
  auto& s = Screen();
  const int n = std::clamp(MenuCount, 1, kMenuSlots);
  int total = 2;
  for (int k = 1; k <= n; ++k) total += static_cast<int>(MenuText[k].size());
  // With width 80 and three items of 4 letters, total is 14, gap is 66 / 3 - 1 = 21 and half is
  // 10, so the items start at columns 11, 36 and 61.
  const int gap = (width - total) / n - 1;
  const int half = gap / 2;

  const int top = s.CursorRow() + 1;
  // Against the right edge the bar spans the width of its items alone.
  const BoxCorners bar = PlaceOnScreen({3, top, gap * n + total + 2, top + 4}, total);

  s.SetWindow(1, 1, 80, 1);
  ReverseColours();
  s.ClearWindow();
  CentreText(TitleLine(true));
  NormalColours();

  BoxWindow(bar);
  int col = half + 1;
  for (int k = 1; k <= n; ++k) {
    BarColumn[k] = col;
    s.GotoXY(col, 3);
    s.Write(' ');
    s.Write(MenuText[k]);
    s.Write(' ');
    col += static_cast<int>(MenuText[k].size()) + gap;
  }

  position = std::clamp(position, 1, n);
  const int style = highlight_style;
  bool finished = false;
  while (!finished) {
    FrameBarItem(style, position);
    FlushKeyboard();
    ReadKeyCode(LastKey, ExtendedKey);
    if (ExtendedKey) {
      FrameBarItem(kFrameBlank, position);
      switch (LastKey) {
        case platform::key::kRight:
          ++position;
          break;
        case platform::key::kLeft:
          --position;
          break;
        case platform::key::kEnd:
        case platform::key::kPgDn:
          position = n;
          break;
        case platform::key::kHome:
        case platform::key::kPgUp:
          position = 1;
          break;
        default:
          break;
      }
      if (position > n) position = 1;
      if (position < 1) position = n;
      continue;
    }
    LastKey = platform::UpperCase(LastKey);
    int matched = 0;
    for (int k = 1; k <= n; ++k)
      if (platform::UpperCase(FirstChar(MenuText[k])) == LastKey) matched = k;
    if (matched > 0) {
      FrameBarItem(kFrameBlank, position);
      position = matched;
      FrameBarItem(style, position);
      finished = true;
    } else if (LastKey == EscapeKey) {
      // The cursor must move before position becomes 0: the move after the loop is skipped for 0.
      s.GotoXY(BarColumn[position], 3);
      position = 0;
      finished = true;
    } else if (LastKey == platform::key::kEnter) {
      // Enter reports the same capital letter as typing it would; items sharing a first letter
      // differ only in position.
      LastKey = platform::UpperCase(FirstChar(MenuText[position]));
      finished = true;
    }
  }
  // The pop-up menu opened next drops down just below and right of the
  // chosen item.
  if (position > 0) s.GotoXY(BarColumn[position], 3);
  choice = LastKey;
}

}  // namespace velmor
