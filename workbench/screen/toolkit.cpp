/*
 * Sets the toolkit's start values, colours and windows, and lays out a titled page. Each window
 * call changes the console's current window, which stays until the next one; the inner-window
 * calls shrink whatever window is current, so calling one twice shrinks it twice.
 */
#include "workbench/screen/toolkit.h"

#include <algorithm>

namespace velmor {

Toolkit::Toolkit(platform::Console& console) : console_(console) {}

void Toolkit::Initialise() {
  GraphicsActive = false;
  MenuCompact = false;
  ScreenBackground = 1;
  EscapeKey = 27;
}

void Toolkit::NormalColours() {
  Screen().SetTextColour(15);
  Screen().SetBackground(ScreenBackground);
}

void Toolkit::ReverseColours() {
  Screen().SetTextColour(0);
  Screen().SetBackground(7);
}

void Toolkit::FullScreen() {
  Screen().SetWindow(1, 1, 80, 25);
}

void Toolkit::BoxWindow(const BoxCorners& box) {
  Screen().SetWindow(box.Left, box.Top, box.Right, box.Bottom);
}

void Toolkit::InnerWindow() {
  auto& s = Screen();
  s.SetWindow(s.WindowLeft() + 1, s.WindowTop() + 1, s.WindowRight() - 1, s.WindowBottom() - 1);
}

void Toolkit::MenuInnerWindow() {
  auto& s = Screen();
  const int head = MenuCompact ? 1 : 3;
  s.SetWindow(s.WindowLeft() + 1, s.WindowTop() + head, s.WindowRight() - 1, s.WindowBottom() - 1);
}

void Toolkit::CentreText(const std::string& text) {
  auto& s = Screen();
  // A 10-character text in an 80-column window starts at column 36; a text wider than the window
  // starts at column 1.
  const int column = std::max(0, (s.WindowWidth() - static_cast<int>(text.size())) / 2) + 1;
  s.GotoXY(column, s.WhereY());
  s.Write(text);
}

void Toolkit::TitledPage(const std::string& title) {
  FullScreen();
  Screen().ClearWindow();
  MenuTitle = title;
  DrawBox(kFrameDouble, true);
  Screen().GotoXY(1, 2);
  CentreText(title);
  // The page keeps its three-row head even when menus are compact, leaving rows 4 to 24.
  const bool compact = MenuCompact;
  MenuCompact = false;
  MenuInnerWindow();
  MenuCompact = compact;
}

int FirstChar(const std::string& text) {
  // The cast keeps codes above 127 positive where char is signed.
  return text.empty() ? 1 : static_cast<unsigned char>(text.front());
}

}  // namespace velmor
