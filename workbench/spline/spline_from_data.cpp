/*
 * Runs a build in two stages that share the working data and the tables: the first clears the old
 * spline and readies the points, the second fits them and records the knots. SplineReady carries
 * the outcome from the fit to NoEquation and to the returned result.
 */
#include "workbench/spline/spline_from_data.h"

#include "workbench/equation/work_data.h"
#include "workbench/spline/duplicate_points.h"
#include "workbench/spline/spline_fit.h"

namespace velmor {

void PrepareSplineData(const DataTable& table, const SplineSettings& settings, WorkData& work,
                       SplineTables& tables, EquationState& equation, EvaluationFlags& flags) {
  // The fits set this flag but do not clear it, so clearing it first is what makes a refused fit
  // report false.
  equation.SplineReady = false;
  tables.TensionedSpline = false;
  PrepareWorkData(table, equation, work, flags);
  // The merge compares neighbours only, so equal X values must be brought together first.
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
  // A refused fit returns before growing the tables, yet the knots are still written below.
  MakeRoomForKnots(tables, work.WorkCount);
  tables.SplineKnotCount = work.WorkCount;
  for (int i = 1; i <= work.WorkCount; ++i) tables.SplineKnotX[i] = work.WorkX[i];
  equation.NoEquation = !equation.SplineReady;
  return equation.SplineReady;
}

SplineBuild BuildSplineFromData(const DataTable& table, const SplineSettings& settings,
                                WorkData& work, SplineTables& tables, EquationState& equation,
                                EvaluationFlags& flags, SplineKind kind) {
  PrepareSplineData(table, settings, work, tables, equation, flags);
  SplineBuild build;
  build.ready = FitPreparedSpline(work, tables, equation, flags, kind);
  build.points = work.WorkCount;
  build.least = LeastSplinePoints(kind);
  return build;
}

}  // namespace velmor
