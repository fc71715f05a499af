/*
 * Puts the workbench into its start state and widens its point columns. Growing and resetting are
 * independent: a reset refills the weight column at whatever capacity it finds and shrinks
 * nothing. Old points and formulas' compiled code stay in memory, while counts and flags such as
 * PointCount and NoEquation mark them as not in use.
 */
#include <algorithm>

#include "platform/system/file_services.h"
#include "workbench/state/workbench.h"

namespace velmor {

std::string ProgramDirectory() {
  // The fallback keeps the trailing "/" when the current directory cannot be obtained.
  return platform::CurrentDirectoryPath().value_or("./");
}

void MakeRoomForPoints(Workbench& wb, int points) {
  // One extra element because rows start at 1: 500 points give size 501 and rows 500, while 50
  // points still give 201 and 200.
  const auto size = static_cast<std::size_t>(std::max(points, kMaxPoints)) + 1;
  for (std::size_t column = 0; column < wb.DataSet.size(); ++column)
    if (wb.DataSet[column].size() < size)
      wb.DataSet[column].resize(size, column == kColumnWeight ? 1.0 : 0.0);
  const int rows = static_cast<int>(size) - 1;
  MakeRoomForWork(wb, rows);
  MakeRoomForKnots(wb, rows);
}

void InitialiseWorkbench(Workbench& wb) {
  const bool annotate = wb.Plot.AnnotateGraph;  // set once at program start only

  // Runs to the capacity, not kMaxPoints, so rows added by MakeRoomForPoints are reset too.
  for (int row = 1; row <= PointCapacity(wb); ++row) wb.DataSet[kColumnWeight][row] = 1.0;
  wb.PointCount = 0;
  wb.VariableName = {"", "x data", "y data"};
  wb.VariableCount = 2;
  wb.IndependentVar = 1;
  wb.DependentVar = 2;
  wb.NoData = true;
  wb.DataChanged = false;
  wb.DataOnlyExport = false;
  // Inverted on purpose: the first ordinary value compared replaces both seeds.
  wb.MinimumSeed = 1e100;
  wb.MaximumSeed = -1e100;

  wb.EquationKind = kLinearCombination;
  wb.NoEquation = true;
  wb.SplineReady = false;
  wb.XdataTranspose = "x";
  wb.YdataTranspose = "y";
  wb.UserEquation.clear();
  wb.UserConstant.fill(1.0);
  wb.CompileError = false;
  for (int k = 1; k <= kDisplayCurves; ++k) wb.EquationPointer[k] = k;
  wb.DisplayCurveCount = 1;
  wb.SplineTension = 1.0 / 3.0;
  wb.TensionedSpline = false;
  wb.DuplicateOption = DuplicateRule::kAverage;
  wb.OutsideDataRange = false;

  wb.Plot = PlotSettings{};
  wb.Plot.AnnotateGraph = annotate;
  // The graphics start is tried once per run, whatever is reinitialised.
  const PlotLayout layout = wb.Layout;
  wb.Layout = PlotLayout{};
  wb.Layout.GraphicsUntried = layout.GraphicsUntried;
  wb.Layout.GraphicsAvailable = layout.GraphicsAvailable;
  wb.Formats = DisplayFormats{};

  wb.LastFileName.clear();
  wb.CurrentDirectory = ProgramDirectory();

  wb.KeepRunning = true;
  wb.ShowHowToUse = true;
  wb.PlotRequest = false;
  wb.IntegrationDone = false;
  wb.MathErrorFlag = false;
  wb.SuppressDataWarnings = false;
  wb.Positions = MenuPositions{};
  wb.EscChar = 27;
}

}  // namespace velmor
