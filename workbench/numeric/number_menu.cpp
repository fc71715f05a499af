/*
 * Puts numbers into numbered menu slots or sends them to the printer channel, with floating values
 * laid out by the general number format.
 */
#include "workbench/numeric/number_menu.h"

#include <cstddef>
#include <string>

#include "platform/text/number_reader.h"
#include "workbench/numeric/number_format.h"

namespace velmor {

void SetMenuValueNumber(Toolkit& ui, int k, double x) {
  if (k < 1 || k > kMenuSlots) return;
  std::string text = NumberText(x);
  // NumberText right-aligns in 18 columns: 2.5 arrives as 2.5000000000 behind six blanks.
  platform::StripSpaces(text);
  ui.MenuValue[static_cast<std::size_t>(k)] = text;
}

void SetMenuValueInteger(Toolkit& ui, int k, int n) {
  if (k < 1 || k > kMenuSlots) return;
  ui.MenuValue[static_cast<std::size_t>(k)] = std::to_string(n);
}

int PrintNumber(Toolkit& ui, double x) {
  if (ui.Printer == nullptr) return -1;
  return ui.Printer->Write(PrintNumberText(x));
}

}  // namespace velmor
