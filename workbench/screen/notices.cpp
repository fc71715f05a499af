/*
 * Draws notices and list boxes from the shared menu slots, and runs the key prompt that holds a
 * notice on screen. Callers fill the slots first, then show the box, then wait for a key or a
 * delay. The printer notice also sets aside pending keys so that they cannot dismiss it.
 */
#include <algorithm>

#include "workbench/screen/toolkit.h"

namespace velmor {

void Toolkit::ShowNotice(int style, bool with_title) {
  auto& s = Screen();
  const int n = std::clamp(MenuCount, 0, kMenuSlots);
  int inner = std::max(4, static_cast<int>(MenuTitle.size()));
  for (int k = 1; k <= n; ++k) inner = std::max(inner, static_cast<int>(MenuText[k].size()));
  // With two lines, a title and a widest text of 20, the box covers columns 29 to 52 and rows 9 to
  // 14.
  const int box_width = inner + 2;
  const int left = (80 - box_width) / 2;
  const int top = (21 - n) / 2;
  // Without a title the box loses its two top rows.
  BoxWindow(PlaceOnScreen({left, with_title ? top : top + 2, left + box_width + 1, top + n + 3}));
  DrawBox(style, with_title);
  if (with_title) {
    s.GotoXY(1, 2);
    CentreText(MenuTitle);
  }
  // With a title, the frame, title and divider fill rows 1 to 3; without one, only the frame
  // precedes the text.
  const int first_row = with_title ? 3 : 1;
  for (int k = 1; k <= n; ++k) {
    s.GotoXY(1, k + first_row);
    CentreText(MenuText[k]);
  }
}

void Toolkit::ShowListBox(int style) {
  auto& s = Screen();
  const int n = std::clamp(MenuCount, 0, kMenuSlots);
  int inner = 4;
  for (int k = 1; k <= n; ++k) inner = std::max(inner, static_cast<int>(MenuText[k].size()));
  const int box_width = inner + 2;
  // The box opens one cell right of and below the cursor, so the caller places the cursor first.
  const int left = s.CursorColumn() + 1;
  const int top = s.CursorRow() + 1;
  BoxWindow(PlaceOnScreen({left, top, left + box_width + 1, top + n + 1}));
  DrawBox(style, false);
  for (int k = 1; k <= n; ++k) {
    s.GotoXY(3, k + 1);
    s.Write(MenuText[k]);
  }
}

void Toolkit::HitKeyPrompt(int left, int right) {
  auto& s = Screen();
  s.SetWindow(left, 22, right, 24);
  DrawBox(kFrameDouble, false);
  s.GotoXY(2, 2);
  CentreText(">>>>>   HIT KEY TO CONTINUE   <<<<<");
  ReadKeyCode(LastKey, ExtendedKey);
  s.SetWindow(left, 22, right, 24);
  DrawBox(kFrameBlank, false);
}

void Toolkit::HitKeyToContinue() {
  HitKeyPrompt(10, 70);
}

void Toolkit::HitKeyToContinueLeft() {
  HitKeyPrompt(2, 39);
}

void Toolkit::PreviousTaskNotice(const std::string& what) {
  FillMenuLines({" ", what, " ", "on previous task", " "});
  ShowNotice(kFrameSolid, false);
}

void Toolkit::PrinterErrorNotice() {
  // Graphics mode is left before the text notice is drawn.
  if (GraphicsActive && LeaveGraphics) LeaveGraphics();
  FullScreen();
  Screen().ClearWindow();
  PreviousTaskNotice("Printer Error");
  Beep();
  // The notice waits for a key pressed once it shows; keys typed while the
  // printer held the program up stay for the reads after it.
  HoldTypedKeys();
  std::deque<int> typed_before;
  // Swapping empties the held queue, so the prompt reads from the console instead of taking an old
  // key.
  typed_before.swap(held_keys_);
  HitKeyToContinue();
  // The earlier keys go back in front, ahead of any held meanwhile, which preserves typing order.
  held_keys_.insert(held_keys_.begin(), typed_before.begin(), typed_before.end());
}

void Toolkit::MathErrorNotice() {
  Beep();
  PreviousTaskNotice("Illegal Math Operation");
  console_.Delay(2000);
}

}  // namespace velmor
