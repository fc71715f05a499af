#pragma once
// The fast fit of exhaustive-search trials. Every term column (a term pair's
// value at each working x), every transformed-Y column and every sum of the
// normal equations is computed once per search: a sum over the points for
// each term pair and Y transform (the right-hand side) and for each two
// term pairs (the matrix; under percent error once per Y transform too). A
// trial then only gathers its n x n system, solves it and measures its fit.
// The sums are formed from the same values in the same order as the
// per-trial fit forms them, so every result is bit for bit that of FitTrial;
// an illegal operation anywhere in a sum marks it, and a trial that uses a
// marked sum is dropped as FitTrial drops it.

#include <cstdint>
#include <vector>

#include "workbench/fitting/fit_criterion.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/state/candidate_table.h"

namespace velmor {

struct Workbench;

class SearchColumns {
 public:
  // The columns of the plan over the workbench's working data set; the
  // percent-error sums only when percent_error is set. Reads the
  // workbench's trial figures too: with fewer than two working points a fit
  // keeps the correlation figures it finds there, as FitTrial does.
  SearchColumns(const Workbench& wb, const SearchPlan& plan, bool percent_error);

  // Fits the cursor's trial into `trial` (codes, coefficients, figures).
  // False when FitTrial would raise the math error flag and drop it.
  bool Fit(const SearchCursor& cursor, FitCriterion criterion, TrialEquation& trial) const;

  // A scratch trial to pass to Fit, with the figures Fit keeps when there
  // are too few points.
  TrialEquation Scratch() const { return scratch_; }

  const SearchPlan& Plan() const { return plan_; }

 private:
  std::size_t Point(int column, int k) const {
    return static_cast<std::size_t>(column) * stride_ + static_cast<std::size_t>(k);
  }
  std::size_t PairY(int pair, int y) const {
    return static_cast<std::size_t>(pair) * (plan_.YtranCount + 1) + static_cast<std::size_t>(y);
  }
  std::size_t Cross(int p, int r) const {
    return static_cast<std::size_t>(p) * (plan_.PairCount + 1) + static_cast<std::size_t>(r);
  }
  std::size_t CrossY(int y, int p, int r) const {
    return static_cast<std::size_t>(y) * (plan_.PairCount + 1) * (plan_.PairCount + 1) +
           Cross(p, r);
  }
  void BuildPercent();

  SearchPlan plan_;
  bool percent_error_;
  int count_ = 0;
  std::size_t stride_ = 0;
  bool too_few_points_ = false;
  TrialEquation scratch_;
  std::vector<double> y_, w_;
  double abs_min_nonzero_ = 1e100;

  std::vector<double> phi_;  // [pair][k]
  std::vector<char> phi_error_;
  std::vector<double> yt_;  // [y][k]
  std::vector<char> yt_error_;
  std::vector<double> rhs_;  // [pair][y], total error
  std::vector<char> rhs_error_;
  std::vector<double> cross_;  // [p][r], total error
  std::vector<char> cross_error_;

  std::vector<char> z0_error_;           // [y]
  std::vector<double> scaled_;           // [pair][y][k]: phi / z / z
  std::vector<char> scaled_error_;       // [pair][y]
  std::vector<double> rhs_percent_;      // [pair][y]
  std::vector<char> rhs_percent_error_;  // [pair][y]
  std::vector<double> cross_percent_;    // [y][p][r]
  std::vector<char> cross_percent_error_;
};

}  // namespace velmor
