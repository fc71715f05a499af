#include "workbench/files/select_independent.h"

#include <string>
#include <utility>

#include "workbench/numeric/task_notices.h"
#include "workbench/screen/screen_names.h"
#include "workbench/screen/toolkit.h"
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
  ui.FillMenuLines({CutVisibly("1) " + wb.VariableName[kColumnX], kMenuLineWidth),
                    CutVisibly("2) " + wb.VariableName[kColumnY], kMenuLineWidth), "<esc> Exit"});
  ui.FullScreen();
  s.GotoXY(20, 9);
  int key = 0;
  int position = wb.IndependentVar;
  ui.RunMenu(kFrameDouble, key, position);
  if (position == 0 || key == '<') return;

  const int independent = position;
  const int dependent = 3 - independent;
  ui.FillMenuLines(
      {" ",
       CutVisibly(" Independent variable is : " + wb.VariableName[independent] + " ",
                  kMenuLineWidth),
       CutVisibly(" Dependent variable is : " + wb.VariableName[dependent] + " ", kMenuLineWidth),
       " ", "   Hit Any Key To Continue"});

  // The labels follow their data, and so does whether the user gave them:
  // left with the axis, a given label would vanish from the plot and the
  // other axis would show an empty or stale text instead of its column name.
  if (dependent != wb.DependentVar) {
    std::swap(wb.Plot.XaxisLabel, wb.Plot.YaxisLabel);
    std::swap(wb.Plot.XaxisLabelGiven, wb.Plot.YaxisLabelGiven);
  }
  wb.IndependentVar = independent;
  wb.DependentVar = dependent;

  ui.FullScreen();
  s.GotoXY(20, 15);
  ui.ShowListBox(kFrameSolid);
  ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
}

}  // namespace velmor
