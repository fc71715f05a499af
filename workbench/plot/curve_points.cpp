/*
 * Samples the active equation at evenly spaced x and takes the points to log10 where the plot's
 * axes are logarithmic. SampleCurve has to run first, since it overwrites all three fields of a
 * point, while LogTransform only ever turns valid off.
 */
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
  // A failure leaves -100 in v, so a coordinate means something only while its point is valid.
  v = PlotLog10(v, failed);
  return !failed;
}

}  // namespace

void LogTransform(const PlotSettings& plot, PlotLayout& layout, CurvePoints& points, int n) {
  for (int j = 0; j < n && j < kCurvePoints; ++j) {
    CurvePoint& point = points[j];
    if (plot.XaxisLog && !ToLog(point.x)) {
      layout.LogError = true;
      point.valid = false;
    }
    if (plot.YaxisLog && !ToLog(point.y)) {
      layout.LogError = true;
      point.valid = false;
    }
  }
}

void SampleCurve(const ActiveEquation& active, EvaluationFlags& flags, int row, double lo,
                 double hi, int n, CurvePoints& points) {
  bool& math_error = flags.MathErrorFlag;
  const bool error_before = math_error;
  bool any_failed = false;
  math_error = false;
  const double h = GuardedDivide(hi - lo, n - 1, math_error);
  any_failed = math_error;
  for (int j = 0; j < n && j < kCurvePoints; ++j) {
    // Cleared for each sample so that the flag speaks for this point alone; the entry state and
    // the failures are merged after the loop.
    math_error = false;
    CurvePoint& point = points[j];
    point.x = lo + j * h;
    point.y = EvaluateActive(active, flags, row, point.x);
    point.valid = !math_error;
    any_failed = any_failed || math_error;
  }
  math_error = error_before || any_failed;
}

}  // namespace velmor
