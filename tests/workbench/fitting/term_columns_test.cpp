// The common forms and the figures of a table read their terms' values
// from columns formed once per data set: the fits, their flags and every
// figure must be those of the values formed point by point.
#include "workbench/fitting/term_columns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "fitting_fixture.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/fit_statistics.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/statistics_work.h"

namespace velmor::testing {
namespace {

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

std::vector<std::uint64_t> Bits(const std::vector<double>& values) {
  std::vector<std::uint64_t> bits;
  for (const double v : values) bits.push_back(Bits(v));
  return bits;
}

std::optional<std::uint64_t> Bits(const std::optional<double>& v) {
  if (!v) return std::nullopt;
  return Bits(*v);
}

// Data sets that take each path of the guarded arithmetic: plain values,
// x and y at and below zero (ln and 1/x replaced, percent error with y = 0),
// values whose products leave the direct range (and, of 1e60, the range
// of the guarded products), and weights of 0.
struct DataCase {
  const char* name;
  std::vector<std::array<double, 3>> rows;
};

std::vector<DataCase> Cases() {
  std::vector<DataCase> cases;
  DataCase plain{"plain", {}};
  for (int k = 1; k <= 40; ++k) {
    const double x = 0.25 * k;
    plain.rows.push_back({x, 2.0 + 0.8 * x + 3.0 / x + 0.01 * ((k * 7) % 5 - 2), 1.0});
  }
  cases.push_back(plain);
  cases.push_back({"zeros and negatives",
                   {{-2.0, 3.0, 1.0},
                    {-1.0, -1.5, 2.0},
                    {0.0, 0.0, 1.0},
                    {1.0, 2.5, 0.5},
                    {2.0, 4.0, 1.0},
                    {3.0, 0.0, 1.0},
                    {4.0, 7.5, 1.0}}});
  // Only the terms raise the flag here (ln x), as y is positive.
  cases.push_back({"x at and below zero",
                   {{-1.0, 3.0, 1.0},
                    {0.0, 2.0, 1.0},
                    {1.0, 2.5, 1.0},
                    {2.0, 4.0, 1.0},
                    {3.0, 5.5, 1.0},
                    {4.0, 7.5, 1.0}}});
  cases.push_back({"huge and tiny",
                   {{1e-60, 1e60, 1.0},
                    {2.0, 3e58, 1.0},
                    {3.0, 1e-70, 1.0},
                    {4e55, 5.0, 1.0},
                    {5.0, 6e61, 1.0}}});
  cases.push_back({"beyond the direct range",
                   {{1e-30, 5.0, 1.0},
                    {2.0, 3e40, 1.0},
                    {3.0, 1e-45, 1.0},
                    {4.0, 2e45, 1.0},
                    {5.0, 7.0, 1.0},
                    {6.0, 1e30, 1.0}}});
  cases.push_back({"weights of zero",
                   {{1.0, 1.2, 0.0},
                    {2.0, 0.55, 1.0},
                    {3.0, 0.31, 0.0},
                    {4.0, 0.26, 2.0},
                    {5.0, 0.19, 1.0},
                    {6.0, 0.18, 1.0}}});
  return cases;
}

class TermColumnsTest : public FittingTest {
 protected:
  // What a fit leaves: its trial, the flag and the row it ranked.
  struct Fitted {
    TrialEquation trial;
    bool math_error = false;
    int count = 0;
    CandidateRow row;
  };
  Fitted FitForm(int k, FitCriterion criterion, TermColumns* columns) {
    wb.CandidateCount = 0;
    LoadCommonForm(wb.Trial, k);
    FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, criterion, columns);
    Fitted f{wb.Trial, wb.MathErrorFlag, wb.CandidateCount, {}};
    if (wb.CandidateCount > 0) f.row = wb.Candidates[1];
    return f;
  }
};

TEST_F(TermColumnsTest, CommonFormsFitAsFromTheValuesOfEachPoint) {
  for (const DataCase& data : Cases()) {
    Weighted(data.rows);
    TermColumns columns(wb.WorkX.data(), wb.WorkY.data(), wb.WorkCount);
    int flagged = 0;
    for (const FitCriterion criterion : {FitCriterion::kTotal, FitCriterion::kPercent}) {
      for (int k = 1; k <= kCommonForms; ++k) {
        const Fitted want = FitForm(k, criterion, nullptr);
        const Fitted got = FitForm(k, criterion, &columns);
        SCOPED_TRACE(std::string(data.name) + ", form " + std::to_string(k));
        flagged += want.math_error ? 1 : 0;
        ASSERT_EQ(got.math_error, want.math_error);
        ASSERT_EQ(got.count, want.count);
        EXPECT_EQ(got.trial.PivotOk, want.trial.PivotOk);
        for (int i = 1; i <= kMaxTerms; ++i) {
          EXPECT_EQ(Bits(got.trial.TrialCoef[i]), Bits(want.trial.TrialCoef[i])) << i;
          for (int j = 1; j <= kMaxTerms; ++j)
            EXPECT_EQ(Bits(got.trial.NormalMatrix[i][j]), Bits(want.trial.NormalMatrix[i][j]));
        }
        EXPECT_EQ(Bits(got.trial.TrialStdDev), Bits(want.trial.TrialStdDev));
        EXPECT_EQ(Bits(got.trial.TrialCorrCoeff), Bits(want.trial.TrialCorrCoeff));
        EXPECT_EQ(Bits(got.trial.TrialPctCorr), Bits(want.trial.TrialPctCorr));
        if (want.count > 0) {
          EXPECT_EQ(Bits(got.row.StdDev), Bits(want.row.StdDev));
        }
      }
    }
    // The plain data fit every form; the guarded ones make some fail.
    const std::string name = data.name;
    if (name == "plain") {
      EXPECT_EQ(flagged, 0);
    } else if (name == "zeros and negatives" || name == "x at and below zero" ||
               name == "huge and tiny") {
      EXPECT_GT(flagged, 0) << name;
    }
  }
}

// One work shared by every row of a table, in any order, gives each row the
// figures of a work of its own: nothing of one row stays for the next.
TEST_F(TermColumnsTest, SharedWorkGivesEveryRowItsOwnFigures) {
  int tables = 0;
  for (const DataCase& data : Cases()) {
    Weighted(data.rows);
    for (const bool percent : {false, true}) {
      wb.FitCriteria = percent;
      // Data every form fails on have no rows.
      if (!FitEveryCommonForm(wb, wb, wb, wb, wb, wb.MathErrorFlag, nullptr)) continue;
      ++tables;
      const FitPoints points = WorkPoints(wb);
      StatisticsWork shared(points);
      for (int r = wb.CandidateCount; r >= 1; --r) {
        const CandidateRow& row = wb.Candidates[r];
        SCOPED_TRACE(std::string(data.name) + ", row " + std::to_string(r));
        const FitStatistics want = CombinationStatistics(points, row, percent);
        const FitStatistics got = CombinationStatistics(row, percent, true, true, shared);
        EXPECT_EQ(got.points, want.points);
        EXPECT_EQ(Bits(got.sse), Bits(want.sse));
        EXPECT_EQ(got.exact, want.exact);
        EXPECT_EQ(Bits(got.r_squared), Bits(want.r_squared));
        EXPECT_EQ(Bits(got.adjusted_r_squared), Bits(want.adjusted_r_squared));
        EXPECT_EQ(Bits(got.residual_sd), Bits(want.residual_sd));
        EXPECT_EQ(Bits(got.aic), Bits(want.aic));
        EXPECT_EQ(Bits(got.aicc), Bits(want.aicc));
        EXPECT_EQ(Bits(got.bic), Bits(want.bic));
        EXPECT_EQ(Bits(got.press), Bits(want.press));
        EXPECT_EQ(Bits(got.standard_error), Bits(want.standard_error));
        EXPECT_EQ(Bits(got.lower95), Bits(want.lower95));
        EXPECT_EQ(Bits(got.upper95), Bits(want.upper95));
        EXPECT_EQ(got.degenerate, want.degenerate);
        EXPECT_EQ(got.guarded_points, want.guarded_points);
      }
    }
  }
  EXPECT_EQ(tables, 10);
}

}  // namespace
}  // namespace velmor::testing
