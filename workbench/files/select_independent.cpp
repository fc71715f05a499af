#include "workbench/files/select_independent.h"

#include <string>
#include <utility>

#include "workbench/numeric/task_notices.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {

void SelectIndependentVariable(Workbench& wb) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  ui.MenuTitle = " SELECT INDEPENDENT VARIABLE ";
  if (wb.NoData) {
    NoDataNotice(wb);
    return;
  }

  // Column names run to 160 characters; a menu line holds 76.
  ui.MenuText[1] = CutVisibly("1) " + wb.VariableName[kColumnX], kMenuLineWidth);
  ui.MenuText[2] = CutVisibly("2) " + wb.VariableName[kColumnY], kMenuLineWidth);
  ui.MenuText[3] = "<esc> Exit";
  ui.MenuCount = 3;
  ui.FullScreen();
  s.GotoXY(20, 9);
  int key = 0;
  int position = wb.IndependentVar;
  ui.RunMenu(kFrameDouble, key, position);
  if (position == 0 || key == '<') return;

  const int independent = position;
  const int dependent = 3 - independent;
  ui.MenuText[1] = " ";
  ui.MenuText[2] = CutVisibly(" Independent variable is : " + wb.VariableName[independent] + " ",
                              kMenuLineWidth);
  ui.MenuText[3] =
      CutVisibly(" Dependent variable is : " + wb.VariableName[dependent] + " ", kMenuLineWidth);
  ui.MenuText[4] = " ";
  ui.MenuText[5] = "   Hit Any Key To Continue";

  // The labels follow their data; whether the user gave them stays with
  // the axis.
  if (dependent != wb.DependentVar) std::swap(wb.Plot.XaxisLabel, wb.Plot.YaxisLabel);
  wb.IndependentVar = independent;
  wb.DependentVar = dependent;

  ui.FullScreen();
  s.GotoXY(20, 15);
  ui.MenuCount = 5;
  ui.ShowListBox(kFrameSolid);
  ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
}

}  // namespace velmor
