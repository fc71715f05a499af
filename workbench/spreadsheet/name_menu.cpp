#include "workbench/spreadsheet/name_menu.h"

#include <string>

#include "workbench/screen/field_input.h"
#include "workbench/screen/screen_names.h"
#include "workbench/spreadsheet/screen_cells.h"

namespace velmor {

namespace {

// The longest value the menu box shows beside "Horizontal Plot Label"
// within the screen's width.
constexpr int kValueWidth = 50;
// Typed names and labels.
constexpr int kNameLength = 30;

std::string Typed(Workbench& wb, const std::string& prompt) {
  std::string text;
  InputText(wb.ui, kFrameDouble, kNameLength, 30, 20, prompt, text);
  wb.ui.FullScreen();
  return text;
}

// A label that is on is asked for first; choosing it again turns it off,
// and the plot goes back to the data column's name.
void ToggleLabel(Workbench& wb, bool& given, std::string& label, const std::string& prompt) {
  if (given) {
    given = false;
    return;
  }
  label = Typed(wb, prompt);
  given = true;
}

}  // namespace

void NameMenu(Workbench& wb, int first, NameMenuFrom from) {
  auto& ui = wb.ui;
  auto& plot = wb.Plot;
  int position = first;
  for (;;) {
    if (from == NameMenuFrom::kEditor) {
      ClearLowerScreen(ui, "");
    } else {
      ui.NormalColours();
      FillArea(ui, 1, 13, 80, 25);
    }
    auto& x_name = wb.VariableName[static_cast<std::size_t>(wb.IndependentVar)];
    auto& y_name = wb.VariableName[static_cast<std::size_t>(wb.DependentVar)];
    ui.FillMenu("Name X or Y Data",
                {"X", "Y", "Horizontal Plot Label", "Vertical Plot Label", "<esc> Exit"});
    ui.MenuValue[1] = CutVisibly(x_name, kValueWidth);
    ui.MenuValue[2] = CutVisibly(y_name, kValueWidth);
    ui.MenuValue[3] =
        plot.XaxisLabelGiven ? CutVisibly(plot.XaxisLabel, kValueWidth) : "<use X data label>";
    ui.MenuValue[4] =
        plot.YaxisLabelGiven ? CutVisibly(plot.YaxisLabel, kValueWidth) : "<use Y data label>";
    ui.MenuValue[5] = " ";
    ui.MenuHasValues = true;
    ui.FullScreen();
    ui.NormalColours();
    ui.Screen().GotoXY(20, 15);
    int choice = 0;
    ui.RunMenu(kFrameDouble, choice, position);
    ui.MenuHasValues = false;
    ui.FullScreen();
    if (position == 0 || choice == '<') return;

    switch (choice) {
      case 'X':
        x_name = Typed(wb, "Input X name");
        break;
      case 'Y':
        y_name = Typed(wb, "Input Y name");
        break;
      case 'H':
        ToggleLabel(wb, plot.XaxisLabelGiven, plot.XaxisLabel, "Input X Axis Label");
        break;
      case 'V':
        ToggleLabel(wb, plot.YaxisLabelGiven, plot.YaxisLabel, "Input Y Axis Label");
        break;
      default:
        break;
    }
  }
}

}  // namespace velmor
