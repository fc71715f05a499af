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

struct DataTable;
struct WorkData;

// When a fit cannot enter the best 60 whatever else it gives, so that its
// figures need not be finished: when it is not better than `last`, the row
// a full table ranks last (by PctCorr under percent error, else by StdDev),
// or when it is strictly worse than `bound`, the figure of a row that 60
// fits of the run rank at least as high as.
struct RankLimit {
  const CandidateRow* last = nullptr;
  bool has_bound = false;
  double bound = 0.0;
  bool percent_error = false;
  bool Any() const { return last != nullptr || has_bound; }
};

class SearchColumns {
 public:
  // The columns of the plan over the working data set; the percent-error
  // sums only when percent_error is set. Reads the trial's figures too:
  // with no data (the table's NoData) or fewer than two working points a
  // fit keeps the correlation figures it finds there, as FitTrial does.
  // `threads` workers form them (the same columns for any number).
  SearchColumns(const DataTable& data, const WorkData& work, const TrialEquation& trial,
                const SearchPlan& plan, bool percent_error, int threads = 1);

  // Fits the cursor's trial into `trial` (codes, coefficients, figures).
  // False when FitTrial would raise the math error flag and drop it, or
  // when `limit` shows that it cannot enter the table (its figures are
  // then left unfinished).
  bool Fit(const SearchCursor& cursor, FitCriterion criterion, TrialEquation& trial,
           RankLimit limit = {}) const;

  // A scratch trial to pass to Fit, with the figures Fit keeps when there
  // are too few points.
  TrialEquation Scratch() const { return scratch_; }

  const SearchPlan& Plan() const { return plan_; }

  // Points whose fitted values are formed together.
  static constexpr int kFittedBlock = 8;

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
  // The term and Y columns of the pairs and Y transforms a worker takes,
  // then the sums of its pairs.
  void BuildColumns(const WorkData& work, int worker, int workers);
  void BuildSums(int worker, int workers);
  // The fitted values and figures of the trial (TrialStdDev, TrialCorrCoeff
  // and TrialPctCorr as FittedFigures forms them, with the sums that do not
  // depend on the trial formed once), a block of points at a time in one
  // pass; `direct` when every coefficient and every value of the columns
  // is direct or zero (no product needs its guard). True as soon as the
  // ranking key of the fit is known to keep it out of the table by
  // `limit` (the figures are then unfinished).
  bool Measure(TrialEquation& trial, const double* const* column, bool direct, RankLimit limit,
               bool& math_error) const;

  SearchPlan plan_;
  bool percent_error_;
  int count_ = 0;
  std::size_t stride_ = 0;
  bool too_few_points_ = false;
  TrialEquation scratch_;
  std::vector<double> y_, w_;
  std::vector<double> divisor_;  // [k]: y, or the smallest non-zero |y| for y = 0
  double abs_min_nonzero_ = 1e100;
  double weights_ = 0.0;  // the sum of the weights, as the figures form it
  double mean_ = 0.0;     // the weighted mean of y, likewise
  bool mean_error_ = false;
  // No weight is negative: the sums of the figures only grow point by point.
  bool growing_sums_ = true;
  bool weights_direct_ = true;   // every weight is direct
  bool divisors_direct_ = true;  // every divisor is direct

  std::vector<double> phi_;  // [pair][k]
  std::vector<char> phi_error_;
  std::vector<char> phi_direct_;  // [pair]: every value of the column is direct
  std::vector<double> yt_;        // [y][k]
  std::vector<char> yt_error_;
  std::vector<double> rhs_;  // [pair][y], total error
  std::vector<char> rhs_error_;
  std::vector<double> cross_;  // [p][r], total error
  std::vector<char> cross_error_;

  std::vector<double> z_;                // [y][k], while building
  std::vector<char> z0_error_;           // [y]
  std::vector<double> scaled_;           // [pair][y][k]: phi / z / z
  std::vector<char> scaled_error_;       // [pair][y]
  std::vector<double> rhs_percent_;      // [pair][y]
  std::vector<char> rhs_percent_error_;  // [pair][y]
  std::vector<double> cross_percent_;    // [y][p][r]
  std::vector<char> cross_percent_error_;
};

}  // namespace velmor
