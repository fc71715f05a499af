#pragma once
// A settings menu built as data: each item's text and the value shown next
// to it, drawn into the menu slots and run by RunSettingsMenu.

#include <span>
#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

struct SettingsItem {
  std::string text;
  std::string value;
};

struct SettingsChoice {
  int letter = 0;    // upper-case first letter, 27 for Esc, '<' for "<esc> Exit"
  int position = 0;  // 0 after Esc
  int column = 1;    // where a text prompt for the item opens
  int row = 1;
};

// Fills the slots with the title and items and runs the menu from position
// (remembered in it).
SettingsChoice RunSettingsItems(Toolkit& ui, int style, const char* title,
                                std::span<const SettingsItem> items, int& position);

// The general number format without blanks, as the value column shows it.
std::string MenuNumber(double x);

}  // namespace velmor
