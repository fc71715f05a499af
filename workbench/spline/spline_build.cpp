#include "workbench/spline/spline_build.h"

#include <string>

#include "workbench/equation/work_data.h"
#include "workbench/screen/toolkit.h"
#include "workbench/spline/duplicate_points.h"
#include "workbench/spline/spline_fit.h"
#include "workbench/state/workbench.h"

namespace velmor {

void PrepareSplineData(Workbench& wb) {
  wb.SplineReady = false;
  wb.TensionedSpline = false;
  PrepareWorkData(wb);
  SortWorkData(wb);
  MergeEqualX(wb);
  wb.SplineKnotCount = wb.WorkCount;
}

bool FitPreparedSpline(Workbench& wb, int kind) {
  switch (kind) {
    case 'C':
      CubicSplineFit(wb);
      break;
    case 'P':
      PointToPointFit(wb);
      break;
    case 'T':
      TensionedSplineFit(wb);
      break;
    default:
      break;
  }
  for (int i = 1; i <= wb.WorkCount; ++i) wb.SplineKnotX[i] = wb.WorkX[i];
  wb.NoEquation = !wb.SplineReady;
  return wb.SplineReady;
}

namespace {

// The notice for a point count the kind cannot take.
void PointCountNotice(Workbench& wb, int kind) {
  const char* kind_line = kind == 'P'   ? "for Point-to-Point lines"
                          : kind == 'T' ? "for Tensioned Spline"
                                        : "for Cubic Spline";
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

void BuildSpline(Workbench& wb, int kind) {
  PrepareSplineData(wb);

  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(35, 20);
  ui.FillMenuLines({" Working "});
  ui.ReverseColours();
  ui.ShowListBox(kFrameDouble);
  ui.NormalColours();

  if (!FitPreparedSpline(wb, kind) && wb.WorkCount < LeastSplinePoints(kind))
    PointCountNotice(wb, kind);
}

}  // namespace velmor
