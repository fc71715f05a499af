/*
 * Sizes, places and draws a pop-up menu just below and right of the cursor, then runs its
 * highlight until an item is chosen. The texts, values, title and count are Toolkit members that
 * the caller fills beforehand. Drawing works in the window of the whole box, while the key loop
 * works in the inner window, where row k holds item k. The settings variant wraps this loop and
 * also works out where a following prompt can go.
 */
#include <algorithm>

#include "platform/text/pc_keys.h"
#include "platform/text/upper_case.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
namespace {

int Longest(const std::array<std::string, kMenuSlots + 1>& texts, int count) {
  int longest = 0;
  for (int k = 1; k <= count && k <= kMenuSlots; ++k)
    longest = std::max(longest, static_cast<int>(texts[k].size()));
  return longest;
}

}  // namespace

// With a longest item of 10, a longest value of 5 and a title of 12, item_width is 11, the value
// part 8, inner 19 and box_width 21. The placed box is two columns wider still, 23. A compact menu
// writes its title on the top row, so its items begin at row 2 instead of row 4.
void Toolkit::SizeMenuBox(int& box_width, int& item_width, int& head_rows) const {
  item_width = std::max(4, Longest(MenuText, MenuCount)) + 1;
  const int value_width = MenuHasValues ? std::max(1, Longest(MenuValue, MenuCount)) + 3 : 0;
  const int inner = std::max(item_width + value_width, static_cast<int>(MenuTitle.size()));
  box_width = inner + 2;
  head_rows = MenuCompact ? 1 : 3;
}

void Toolkit::PlaceMenuBox(int box_width, int head_rows) {
  auto& s = Screen();
  const int left = s.CursorColumn() + 1;
  const int top = s.CursorRow() + 1;
  BoxWindow(PlaceOnScreen({left, top, left + box_width + 1, top + MenuCount + head_rows}));
}

void Toolkit::DrawMenuBox(int style) {
  // The clamp is stored in the member, so the sizing, the placing and the key loop afterwards all
  // count the same items and stay within the slots.
  MenuCount = std::clamp(MenuCount, 1, kMenuSlots);
  int box_width = 0, item_width = 0, head_rows = 0;
  SizeMenuBox(box_width, item_width, head_rows);
  PlaceMenuBox(box_width, head_rows);
  auto& s = Screen();
  DrawBox(style, !MenuCompact);
  s.GotoXY(1, MenuCompact ? 1 : 2);
  CentreText(MenuTitle);
  for (int k = 1; k <= MenuCount; ++k) {
    s.GotoXY(3, k + head_rows);
    s.Write(MenuText[k]);
    if (MenuHasValues) {
      s.GotoXY(item_width + 4, k + head_rows);
      s.Write(179);
      s.Write(' ');
      s.Write(MenuValue[k]);
    }
  }
}

void Toolkit::RunMenu(int style, int& choice, int& position) {
  NormalColours();
  DrawMenuBox(style);
  MenuInnerWindow();
  auto& s = Screen();
  const int count = std::max(1, MenuCount);
  int cur = std::clamp(position, 1, count);

  auto write_item = [&](int k, bool highlighted) {
    s.GotoXY(1, k);
    if (highlighted) ReverseColours();
    s.Write(' ');
    s.Write(MenuText[k]);
    s.Write(' ');
    NormalColours();
  };

  bool finished = false;
  while (!finished) {
    write_item(cur, true);
    FlushKeyboard();
    ReadKeyCode(LastKey, ExtendedKey);
    // The highlight comes off before cur can change; otherwise the old item would stay reversed.
    write_item(cur, false);
    if (ExtendedKey) {
      switch (LastKey) {
        case platform::key::kDown:
          ++cur;
          break;
        case platform::key::kUp:
          --cur;
          break;
        case platform::key::kEnd:
        case platform::key::kPgDn:
          cur = count;
          break;
        case platform::key::kHome:
        case platform::key::kPgUp:
          cur = 1;
          break;
        default:
          break;
      }
      if (cur < 1) cur = count;
      if (cur > count) cur = 1;
      continue;
    }
    LastKey = platform::UpperCase(LastKey);
    // When several items begin with the letter, the last of them is chosen.
    int matched = 0;
    for (int k = 1; k <= count; ++k)
      if (platform::UpperCase(FirstChar(MenuText[k])) == LastKey) matched = k;
    if (matched > 0) {
      cur = matched;
      position = matched;
      write_item(cur, true);
      finished = true;
    } else if (LastKey == EscapeKey) {
      // Esc leaves position at 0 with no item highlighted, while choice receives the Esc code.
      position = 0;
      finished = true;
    } else if (LastKey == platform::key::kEnter) {
      LastKey = platform::UpperCase(FirstChar(MenuText[cur]));
      position = cur;
      write_item(cur, true);
      finished = true;
    }
  }
  choice = LastKey;
}

void Toolkit::RunSettingsMenu(int style, int& choice, int& position, int& column, int& row) {
  MenuHasValues = true;
  FullScreen();
  Screen().ClearWindow();
  // Centres the box by its item count: 8 items give row 7, so the box opens at row 8.
  Screen().GotoXY(1, std::max(1, (18 - MenuCount) / 2 + 2));
  RunMenu(style, choice, position);
  auto& s = Screen();
  // The window edges must be read before FullScreen replaces the menu's window. A right edge of 41
  // gives column 40 * 3 / 4 + 1 = 31.
  row = s.WindowTop() + position - 1 + 2;
  column = (s.WindowRight() - 1) * 3 / 4 + 1;
  FullScreen();
  MenuHasValues = false;
}

}  // namespace velmor
