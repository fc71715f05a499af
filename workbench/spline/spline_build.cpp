/*
 * Runs a spline build in order: clear the old flags, prepare and sort the points, merge equal X
 * values, then fit. The merge compares neighbours only, so sorting must come first.
 */
#include "workbench/spline/spline_build.h"

#include "workbench/equation/work_data.h"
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
  // Read after the merge, which lowers WorkCount.
  wb.SplineKnotCount = wb.WorkCount;
}

void FitPreparedSpline(Workbench& wb, int kind) {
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
  // A fit that rejects the point count leaves SplineReady false from the preparation step.
  wb.NoEquation = !wb.SplineReady;
}

void BuildSpline(Workbench& wb, int kind) {
  PrepareSplineData(wb);

  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(35, 20);
  ui.FillMenuLines({" Working "});
  ui.ReverseColours();
  ui.ShowListBox(kFrameDouble);
  ui.NormalColours();

  FitPreparedSpline(wb, kind);
}

}  // namespace velmor
