#include "workbench/equation/constants_screen.h"

#include <string>
#include <vector>

#include "workbench/equation/constants_display.h"
#include "workbench/equation/user_fit_page.h"
#include "workbench/screen/field_input.h"

namespace velmor {

namespace {

constexpr int kMenuColumn = 47, kMenuRow = 10;
// The value prompt opens just below the menu box.
constexpr int kPromptColumn = 45, kPromptRowBase = 14;

// Fills the menu slots; returns the number of items.
int FillOptions(Workbench& wb, bool equations_group) {
  std::vector<std::string> items;
  for (int c = 0; c < kConstants; ++c) {
    if (!wb.ConstantUsed[static_cast<std::size_t>(c)]) continue;
    const std::string digit = std::to_string(c);
    items.push_back(digit + ") input c" + digit);
  }
  std::string title = "Choose Option";
  if (equations_group) {
    title = items.empty() ? "Hit Return to Exit" : "Input Constants";
    items.push_back("<esc> Exit");
  } else {
    items.push_back(wb.FitCriteria ? "T) change to Total Error" : "P) change to Percent Error");
    items.push_back("<esc> Exit");
    items.push_back("B) Begin Curvefit");
  }
  wb.ui.FillMenu(title, items);
  return wb.ui.MenuCount;
}

// Asks for a starting value; an entry that does not read (Esc included)
// beeps and leaves the constant at 0.
void InputConstant(Workbench& wb, int constant, int menu_items) {
  Toolkit& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(kPromptColumn, kPromptRowBase + menu_items);
  const std::string digit = std::to_string(constant);
  double value = 0.0;
  bool ok = false;
  InputReal(ui, kFrameSingle, "Input c" + digit + ": ", value, ok);
  if (!ok) ui.Beep();
  wb.UserConstant[static_cast<std::size_t>(constant)] = value;
}

}  // namespace

void ConstantsScreen(Workbench& wb) {
  Toolkit& ui = wb.ui;
  const bool equations_group = EquationsGroupInput(wb);
  int position = 1;
  for (;;) {
    DrawUserFitPage(
        wb, equations_group ? " USER DEFINED EQUATION " : " INITIALIZE CONSTANTS IN EQUATION ");
    wb.Pattern.FitIteration = 0;
    ShowConstants(wb, 0);

    const int items = FillOptions(wb, equations_group);
    ui.FullScreen();
    ui.Screen().GotoXY(kMenuColumn, kMenuRow);
    int choice = 0;
    ui.RunMenu(kFrameDouble, choice, position);

    if (choice >= '0' && choice <= '9') {
      InputConstant(wb, choice - '0', items);
    } else if (!equations_group && (choice == 'T' || choice == 'P')) {
      wb.FitCriteria = !wb.FitCriteria;
    } else {
      // Esc, "<esc> Exit" or "B) Begin Curvefit".
      wb.CompileError = choice != 'B';
      ui.FullScreen();
      return;
    }
  }
}

}  // namespace velmor
