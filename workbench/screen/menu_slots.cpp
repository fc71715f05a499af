// Filling the shared slots from a title and a list of lines.

#include <algorithm>

#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

// A template lets initializer lists and vectors share one loop. Slots count from 1, and lines
// beyond kMenuSlots are dropped.
template <typename Lines>
void FillLines(Toolkit& ui, const Lines& lines) {
  int k = 0;
  for (const std::string& line : lines) {
    if (k == kMenuSlots) break;
    ui.MenuText[++k] = line;
  }
  // Slots above the new count keep their old text; loops bounded by MenuCount skip them.
  ui.MenuCount = k;
}

}  // namespace

void Toolkit::FillMenu(const std::string& title, std::initializer_list<std::string> lines) {
  MenuTitle = title;
  FillLines(*this, lines);
}

void Toolkit::FillMenu(const std::string& title, const std::vector<std::string>& lines) {
  MenuTitle = title;
  FillLines(*this, lines);
}

// MenuTitle stays as the previous caller left it.
void Toolkit::FillMenuLines(std::initializer_list<std::string> lines) {
  FillLines(*this, lines);
}

void Toolkit::FillMenuLines(const std::vector<std::string>& lines) {
  FillLines(*this, lines);
}

void Toolkit::BlankMenuValues() {
  // One blank matches the minimum value width that SizeMenuBox allows.
  for (int k = 1; k <= std::min(MenuCount, kMenuSlots); ++k) MenuValue[k] = " ";
}

}  // namespace velmor
