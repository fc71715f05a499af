// The linear-combination fit taken on its own: the working data set, the
// equation's criterion and the fit results as records, with no workbench,
// screen or toolkit around them.

#include <gtest/gtest.h>

#include <cmath>

#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/fit_criterion.h"
#include "workbench/fitting/fit_statistics.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/fitting/search_table.h"
#include "workbench/state/data_table.h"
#include "workbench/state/display_curves.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/search_definition.h"
#include "workbench/state/work_data.h"

namespace velmor {
namespace {

// Records holding y = 2 + 3x at x = 1..5, weight 1, as PrepareWorkData
// would leave them (the ranges included).
struct LineRecords {
  DataTable data;
  WorkData work;
  EquationState equation;
  FitResults fits;
  bool math_error = false;

  LineRecords() {
    data.NoData = false;
    for (int k = 1; k <= 5; ++k) {
      work.WorkX[k] = k;
      work.WorkY[k] = 2.0 + 3.0 * k;
      work.WorkW[k] = 1.0;
    }
    work.WorkCount = 5;
    work.WorkXmin = 1.0;
    work.WorkXmax = 5.0;
    work.WorkYmin = work.WorkYAbsMinNonzero = 5.0;
    work.WorkYmax = work.WorkYAbsMax = 17.0;
  }
};

TEST(FitFromRecords, StraightLineFromTheWorkDataAlone) {
  for (const FitCriterion criterion : {FitCriterion::kTotal, FitCriterion::kPercent}) {
    LineRecords r;
    r.equation.FitCriteria = criterion == FitCriterion::kPercent;
    TrialEquation& t = r.fits.Trial;
    t.TrialYtran = kTransformX;
    t.TrialNterms = 2;
    t.TrialFunction[1] = kFunctionOne;
    t.TrialXtran[1] = kTransformX;
    t.TrialFunction[2] = kFunctionX;
    t.TrialXtran[2] = kTransformX;
    r.math_error = true;  // cleared by the fit
    FitTrial(r.data, r.work, r.equation, r.fits, r.math_error, criterion);
    ASSERT_FALSE(r.math_error);
    ASSERT_EQ(r.fits.CandidateCount, 1);
    EXPECT_TRUE(t.NewBest);
    const CandidateRow& row = r.fits.Candidates[1];
    EXPECT_EQ(row.PercentError, criterion == FitCriterion::kPercent);
    EXPECT_NEAR(row.Coef[1], 2.0, 1e-10);
    EXPECT_NEAR(row.Coef[2], 3.0, 1e-10);
    EXPECT_NEAR(row.StdDev, 0.0, 1e-10);
    EXPECT_NEAR(row.CorrCoeff, 1.0, 1e-12);

    const FitStatistics s = LinearCombinationStatistics(r.work, r.fits, 1, false);
    EXPECT_EQ(s.points, 5);
    EXPECT_NEAR(s.sse, 0.0, 1e-18);
  }
}

TEST(FitFromRecords, WithoutDataTheTrialHasNoSpread) {
  // The table says there are no data: the quality figures are not formed
  // from the (stale) working points, and the trial enters with StdDev 0.
  LineRecords r;
  r.data.NoData = true;
  for (int k = 1; k <= 5; ++k) r.work.WorkY[k] = k * k;  // not a line
  TrialEquation& t = r.fits.Trial;
  t.TrialNterms = 2;
  t.TrialFunction[1] = kFunctionOne;
  t.TrialXtran[1] = kTransformX;
  t.TrialFunction[2] = kFunctionX;
  t.TrialXtran[2] = kTransformX;
  FitTrial(r.data, r.work, r.equation, r.fits, r.math_error, FitCriterion::kTotal);
  ASSERT_EQ(r.fits.CandidateCount, 1);
  EXPECT_EQ(r.fits.Candidates[1].StdDev, 0.0);
}

TEST(FitFromRecords, CommonFormsFromTheRecordsAlone) {
  LineRecords r;
  DisplayCurves curves;
  curves.DisplayCurveCount = 5;
  curves.EquationPointer = {0, 9, 8, 7, 6, 5};
  r.math_error = true;
  ASSERT_TRUE(
      FitEveryCommonForm(r.data, r.work, r.equation, r.fits, curves, r.math_error, nullptr));
  EXPECT_FALSE(r.math_error);
  EXPECT_FALSE(r.equation.NoEquation);
  ASSERT_GE(r.fits.CandidateCount, 5);
  EXPECT_NEAR(r.fits.Candidates[1].StdDev, 0.0, 1e-9);
  for (int k = 2; k <= r.fits.CandidateCount; ++k)
    EXPECT_LE(r.fits.Candidates[k - 1].StdDev, r.fits.Candidates[k].StdDev) << k;
  // The display curves name rows 1..4 again.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(curves.EquationPointer[k], k);
  EXPECT_EQ(curves.DisplayCurveCount, 5);
}

TEST(FitFromRecords, SearchFromTheRecordsAlone) {
  // The functions 1 and x, x itself, y itself, one or two terms: three
  // equations, of which the straight line fits exactly.
  LineRecords r;
  SearchDefinition definition;
  definition.FunctionActive.fill(false);
  definition.XtranActive.fill(false);
  definition.YtranActive.fill(false);
  definition.FunctionActive[kFunctionOne] = definition.FunctionActive[kFunctionX] = true;
  definition.XtranActive[kTransformX] = definition.YtranActive[kTransformX] = true;
  definition.MinTerms = 1;
  definition.MaxTerms = 2;
  EXPECT_EQ(PlanSearch(r.work, definition).EquationsToExamine, 3);
  const SearchTable table =
      SearchSlice(r.data, r.work, r.equation, r.fits.Trial, definition, 1, 1, 1);
  ASSERT_EQ(table.Count, 3);
  StoreSearchTable(r.fits, table);
  ASSERT_EQ(r.fits.CandidateCount, 3);
  const CandidateRow& best = r.fits.Candidates[1];
  EXPECT_EQ(best.Nterms, 2);
  EXPECT_NEAR(best.StdDev, 0.0, 1e-10);
  EXPECT_NEAR(best.Coef[1] + best.Coef[2], 5.0, 1e-9);  // 2 + 3x in either order
}

}  // namespace
}  // namespace velmor
