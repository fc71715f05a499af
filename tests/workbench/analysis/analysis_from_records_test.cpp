// The Math Operations' computations taken on their own: the active
// equation as records (a linear combination in the fit results), the
// evaluation flags, and no workbench, screen or toolkit around them.

#include <gtest/gtest.h>

#include <cmath>

#include "workbench/analysis/golden_section.h"
#include "workbench/analysis/root_search.h"
#include "workbench/analysis/simpson_integral.h"
#include "workbench/analysis/slope.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor {
namespace {

// y = x^2 - 2 as candidate row 2 (row 1 is y = 0, never asked for).
struct ParabolaRecords {
  EquationState equation;
  FitResults fits;
  SplineTables spline;
  SplineSettings spline_settings;
  WorkData work;
  EvaluationFlags flags;
  ActiveEquation active{equation, fits, spline, spline_settings, work};

  ParabolaRecords() {
    equation.EquationKind = kLinearCombination;
    fits.CandidateCount = 2;
    CandidateRow& row = fits.Candidates[2];
    row.Ytran = kTransformX;
    row.Nterms = 2;
    row.Function[1] = kFunctionX2;
    row.Xtran[1] = kTransformX;
    row.Coef[1] = 1.0;
    row.Function[2] = kFunctionOne;
    row.Xtran[2] = kTransformX;
    row.Coef[2] = -2.0;
  }
};

TEST(AnalysisFromRecords, ValueSlopeIntegralRootAndExtremes) {
  ParabolaRecords r;
  EXPECT_DOUBLE_EQ(EvaluateActive(r.active, r.flags, 2, 3.0), 7.0);
  EXPECT_NEAR(Slope(r.active, r.flags, 2, 1.0), 2.0, 1e-9);
  double width = 0.0;
  // Simpson's rule is exact on a parabola: 9 - 6.
  EXPECT_NEAR(SimpsonIntegral(r.active, r.flags, 2, 0.0, 3.0, 10, width), 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(width, 0.3);
  const RootScan scan = ScanForRoots(r.active, r.flags, 2, 0.0, -3.0, 3.0);
  ASSERT_EQ(scan.table.RootCount, 2);
  EXPECT_FALSE(scan.too_many);
  const double right = scan.table.RootX[2];
  EXPECT_NEAR(BisectRoot(r.active, r.flags, 2, 0.0, right - scan.table.RootScanStep, right),
              std::sqrt(2.0), 1e-12);
  double x_min = 0.0, x_max = 0.0;
  FindMinMax(r.active, r.flags, 2, -1.0, 2.0, x_min, x_max);
  EXPECT_NEAR(x_min, 0.0, 1e-6);
  EXPECT_DOUBLE_EQ(x_max, 2.0);  // an extreme at an end is found there exactly
  EXPECT_FALSE(r.flags.MathErrorFlag);
}

}  // namespace
}  // namespace velmor
