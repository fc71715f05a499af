/*
 * Draws settings and their values through the toolkit's menu slots and returns the user's choice
 * as one record; MenuNumber prepares numeric values for display.
 */
#include "workbench/core/settings_items.h"

#include <vector>

#include "platform/text/number_reader.h"
#include "workbench/numeric/number_format.h"

namespace velmor {

SettingsChoice RunSettingsItems(Toolkit& ui, int style, const char* title,
                                std::span<const SettingsItem> items, int& position) {
  std::vector<std::string> texts;
  for (const SettingsItem& item : items) texts.push_back(item.text);
  ui.FillMenu(title, texts);
  // The values go in after FillMenu has set up the slots; slot k takes items[k - 1].
  for (int k = 1; k <= ui.MenuCount; ++k) ui.MenuValue[k] = items[k - 1].value;
  SettingsChoice chosen;
  ui.RunSettingsMenu(style, chosen.letter, position, chosen.column, chosen.row);
  chosen.position = position;
  return chosen;
}

std::string MenuNumber(double x) {
  std::string text = NumberText(x);
  platform::StripSpaces(text);
  return text;
}

}  // namespace velmor
