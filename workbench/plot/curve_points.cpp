#include "workbench/plot/curve_points.h"

#include "workbench/fitting/evaluate_active.h"
#include "workbench/numeric/guarded.h"
#include "workbench/plot/axis_arithmetic.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

// One coordinate to its logarithm; false when it has none.
bool ToLog(double& v) {
  bool failed = false;
  v = PlotLog10(v, failed);
  return !failed;
}

}  // namespace

void LogTransform(Workbench& wb, CurvePoints& points, int n) {
  for (int j = 0; j < n && j < kCurvePoints; ++j) {
    CurvePoint& point = points[j];
    if (wb.Plot.XaxisLog && !ToLog(point.x)) {
      wb.Layout.LogError = true;
      point.valid = false;
    }
    if (wb.Plot.YaxisLog && !ToLog(point.y)) {
      wb.Layout.LogError = true;
      point.valid = false;
    }
  }
}

void SampleCurve(Workbench& wb, int row, double lo, double hi, int n, CurvePoints& points) {
  const bool error_before = wb.MathErrorFlag;
  bool any_failed = false;
  wb.MathErrorFlag = false;
  const double h = GuardedDivide(hi - lo, n - 1, wb.MathErrorFlag);
  any_failed = wb.MathErrorFlag;
  for (int j = 0; j < n && j < kCurvePoints; ++j) {
    wb.MathErrorFlag = false;
    CurvePoint& point = points[j];
    point.x = lo + j * h;
    point.y = EvaluateActive(ActiveEquationOf(wb), wb, row, point.x);
    point.valid = !wb.MathErrorFlag;
    any_failed = any_failed || wb.MathErrorFlag;
  }
  wb.MathErrorFlag = error_before || any_failed;
}

}  // namespace velmor
