#include "workbench/spline/spline_build.h"

#include <string>

#include "workbench/equation/work_data.h"
#include "workbench/screen/toolkit.h"
#include "workbench/spline/duplicate_points.h"
#include "workbench/spline/spline_fit.h"
#include "workbench/state/workbench.h"

namespace velmor {

void PrepareSplineData(const DataTable& table, const SplineSettings& settings, WorkData& work,
                       SplineTables& tables, EquationState& equation, EvaluationFlags& flags) {
  equation.SplineReady = false;
  tables.TensionedSpline = false;
  PrepareWorkData(table, equation, work, flags);
  SortWorkData(work);
  MergeEqualX(settings, work, flags);
  MakeRoomForKnots(tables, work.WorkCount);
  tables.SplineKnotCount = work.WorkCount;
}

bool FitPreparedSpline(const WorkData& work, SplineTables& tables, EquationState& equation,
                       EvaluationFlags& flags, SplineKind kind) {
  switch (kind) {
    case SplineKind::kCubic:
      CubicSplineFit(work, tables, equation, flags);
      break;
    case SplineKind::kPointToPoint:
      PointToPointFit(work, tables, equation, flags);
      break;
    case SplineKind::kTensioned:
      TensionedSplineFit(work, tables, equation, flags);
      break;
  }
  MakeRoomForKnots(tables, work.WorkCount);
  tables.SplineKnotCount = work.WorkCount;
  for (int i = 1; i <= work.WorkCount; ++i) tables.SplineKnotX[i] = work.WorkX[i];
  equation.NoEquation = !equation.SplineReady;
  return equation.SplineReady;
}

namespace {

// The line of the notice that names the kind.
const char* KindLine(SplineKind kind) {
  switch (kind) {
    case SplineKind::kPointToPoint:
      return "for Point-to-Point lines";
    case SplineKind::kTensioned:
      return "for Tensioned Spline";
    case SplineKind::kCubic:
      return "for Cubic Spline";
  }
  return "for Cubic Spline";
}

// The notice for a point count the kind cannot take.
void PointCountNotice(Workbench& wb, SplineKind kind) {
  const char* kind_line = KindLine(kind);
  const std::string count_line =
      "greater than or equal to " + std::to_string(LeastSplinePoints(kind));
  auto& ui = wb.ui;
  ui.Screen().SetWindow(2, 2, 79, 24);
  ui.Screen().ClearWindow();
  ui.FillMenu("FATAL ERROR", {"Number of data points must be", count_line, kind_line});
  ui.ShowNotice(kFrameSolid, true);
  ui.Beep();
  ui.HitKeyToContinue();
}

}  // namespace

void BuildSpline(Workbench& wb, SplineKind kind) {
  PrepareSplineData(wb, wb, wb, wb, wb, wb);

  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(35, 20);
  ui.FillMenuLines({" Working "});
  ui.ReverseColours();
  ui.ShowListBox(kFrameDouble);
  ui.NormalColours();

  if (!FitPreparedSpline(wb, wb, wb, wb, kind) && wb.WorkCount < LeastSplinePoints(kind))
    PointCountNotice(wb, kind);
}

}  // namespace velmor
