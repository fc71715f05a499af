#include "workbench/core/program.h"

#include <algorithm>

#include "workbench/core/banner.h"
#include "workbench/core/group_menu.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_file_name.h"
#include "workbench/plot/plot_graph.h"
#include "workbench/screen/screen_names.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {

void StartWorkbench(Workbench& wb) {
  wb.ui.Initialise();
  InitialiseWorkbench(wb);
  wb.Plot.AnnotateGraph = true;
  wb.SearchFileName = "DEFAULT";
  wb.FitCriteria = false;
  wb.CompileError = false;
  CompileDefaultTransposes(wb);
}

void HowToUseBox(Workbench& wb) {
  auto& ui = wb.ui;
  std::string arrows = "1) Move through menu by using  ";
  for (int glyph : {27, 26, 25, 24}) {
    if (glyph != 27) arrows.push_back(' ');
    arrows.push_back(static_cast<char>(glyph));
  }
  arrows += " Esc Home End Page-Up Page-Down";
  ui.FillMenu("HOW TO USE THE MENUS",
              {arrows, "2) Select from menu by hitting  Return  or 1st letter of choice"});
  ui.Screen().GotoXY(5, 20);
  ui.DrawMenuBox(kFrameBlank);
  ui.FullScreen();
}

namespace {

// A line of the status box fits the screen, keeping the end of a long
// directory path, which is the part that tells directories apart. Names on
// disk are UTF-8; the screen shows code-page-437 glyphs.
std::string FitStatusLine(const std::string& label, const std::string& utf8_value) {
  return KeepEnd(label, ScreenGlyphs(utf8_value), 74);
}

}  // namespace

void StatusBox(Workbench& wb) {
  auto& ui = wb.ui;
  // Only the file's own extension goes, in any case: a directory on the
  // way may hold ".X_Y" in its name too.
  wb.LastFileName = WithoutDataExtension(wb.LastFileName);
  // The same test as the Math entries make: a spline kind whose spline was
  // given up, or a chosen row the fit left empty, is no active equation.
  const char* kind = "none";
  if (!EquationMissing(wb)) {
    switch (wb.EquationKind) {
      case kLinearCombination:
        kind = "Linear Combination of Standard Forms";
        break;
      case kUserDefined:
        kind = "User Defined";
        break;
      case kSpline:
        kind = "Spline Form";
        break;
    }
  }
  ui.FillMenuLines(
      {FitStatusLine("  Active File      = ", wb.LastFileName.empty() ? "none" : wb.LastFileName),
       FitStatusLine("  Active Directory = ", wb.CurrentDirectory),
       std::string("  Active Equation  = ") + kind});
  int w = 0;
  for (int k = 1; k <= 3; ++k) w = std::max(w, static_cast<int>(ui.MenuText[k].size()));
  ui.Screen().GotoXY(std::max(1, (76 - w) / 2), 19);
  ui.ShowListBox(kFrameBlank);
  ui.FullScreen();
  ui.Screen().GotoXY(1, 25);
  ui.CentreText("Hit F10 to print any screen (to Epson-Compatible Printer)");
}

void MainLoop(Workbench& wb) {
  auto& ui = wb.ui;
  while (wb.KeepRunning) {
    if (wb.MathErrorFlag) ui.MathErrorNotice();
    wb.MathErrorFlag = false;
    wb.IntegrationDone = false;

    ui.FullScreen();
    ui.NormalColours();
    ui.Screen().ClearWindow();
    if (wb.ShowHowToUse) {
      HowToUseBox(wb);
      wb.ShowHowToUse = false;
    } else {
      StatusBox(wb);
    }

    ui.Screen().GotoXY(5, 1);
    ui.MenuHasValues = false;
    ui.FillMenuLines({"Files", "Math Operation", "Graphics", "Equations", "Data"});
    ui.RunBarMenu(kFrameSingle, 80, wb.MenuGroup, wb.Positions.Bar);

    switch (wb.MenuGroup) {
      case 'F':
        FilesMenu(wb);
        break;
      case 'M':
        MathMenu(wb);
        break;
      case 'G':
        GraphicsMenu(wb);
        break;
      case 'E':
        EquationsMenu(wb);
        break;
      case 'D':
        DataMenu(wb);
        break;
      default:
        break;
    }
    if (!wb.KeepRunning) break;

    if (wb.PointCount <= 0) wb.NoData = true;
    if (wb.IntegrationDone) wb.PlotRequest = true;
    if (wb.PlotRequest) PlotGraph(wb);
  }
}

void RunVelmor(Workbench& wb) {
  StartWorkbench(wb);
  OpeningScreen(wb);
  MainLoop(wb);
}

}  // namespace velmor
