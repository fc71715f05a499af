/*
 * Reorders the candidate table by a chosen statistical criterion, each row being reduced to one
 * number of which the smaller is better. RuleOf gathers the points and their sums once, the rule
 * then turns rows into keys, and RankCandidates sorts the rows by them. CannotEnter is a shortcut
 * for a search: from a trial's StdDev alone it estimates the key and rejects only clear losers.
 * The StdDev criterion has no key of its own and leaves the table as it stands.
 */
#include "workbench/fitting/rank_criterion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "workbench/fitting/statistics_work.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/work_data.h"

namespace velmor {
namespace {

// Finite, so that a part file holds it.
constexpr double kLast = std::numeric_limits<double>::max();

struct NamedCriterion {
  const char* name;
  RankCriterion criterion;
  const char* text;
};

constexpr NamedCriterion kCriteria[] = {
    {"stddev", RankCriterion::kStdDev, "the workbench's order"},
    {"aicc", RankCriterion::kAicc, "AICc"},
    {"bic", RankCriterion::kBic, "BIC"},
    {"adjr2", RankCriterion::kAdjustedR2, "adjusted R2 (the residual variance SSE/(n - p))"},
    {"press", RankCriterion::kPress, "PRESS"},
};

}  // namespace

// The match is exact, case included; on an unknown name `criterion` keeps its value.
bool ParseRankCriterion(const std::string& name, RankCriterion& criterion) {
  for (const NamedCriterion& c : kCriteria) {
    if (name == c.name) {
      criterion = c.criterion;
      return true;
    }
  }
  return false;
}

const char* RankCriterionName(RankCriterion criterion) {
  for (const NamedCriterion& c : kCriteria)
    if (c.criterion == criterion) return c.name;
  return "stddev";
}

std::string RankCriterionText(RankCriterion criterion, bool percent_error) {
  if (criterion == RankCriterion::kStdDev)
    return percent_error ? "the workbench's order (PctCorr)" : "the workbench's order (StdDev)";
  for (const NamedCriterion& c : kCriteria)
    if (c.criterion == criterion)
      return std::string(c.text) +
             (percent_error ? " in the data's Y, of relative residuals" : " in the data's Y");
  return "";
}

double CriterionKey(RankCriterion criterion, const FitStatistics& s) {
  // Exact fits: their information criteria would be the logarithm of
  // rounding residue; among them the one with fewer terms is the better.
  const double exact = -1e300 / std::max(s.parameters, 1);
  switch (criterion) {
    case RankCriterion::kAicc:
      if (s.exact) return exact;
      return s.aicc ? *s.aicc : kLast;
    case RankCriterion::kBic:
      if (s.exact) return exact;
      return s.bic ? *s.bic : kLast;
    case RankCriterion::kAdjustedR2:
      // For the same points this orders fits as adjusted R2 does, the total variance being common
      // to them; a smaller residual variance means a higher adjusted R2.
      return s.degrees_of_freedom() > 0 ? s.sse / s.degrees_of_freedom() : kLast;
    case RankCriterion::kPress:
      return s.press ? *s.press : kLast;
    case RankCriterion::kStdDev:
      break;
  }
  return 0.0;
}

double RankRule::Key(const CandidateRow& row) const {
  StatisticsWork work(points);
  return Key(row, work);
}

double RankRule::Key(const CandidateRow& row, StatisticsWork& work) const {
  const FitStatistics s =
      CombinationStatistics(row, percent_figures, false, criterion == RankCriterion::kPress, work);
  const double key = CriterionKey(criterion, s);
  // A NaN would break the ordering the sort requires, so such a row goes last.
  return std::isnan(key) ? kLast : key;
}

RankRule RuleOf(const WorkData& work, const EquationState& equation, RankCriterion criterion) {
  RankRule rule;
  rule.criterion = criterion;
  rule.points = WorkPoints(work);
  rule.percent_figures = equation.FitCriteria;
  // These sums serve CannotEnter: the weight sum turns a StdDev back into a sum of squares, and
  // sum_wyy gives the scale against which a fit counts as nearly exact. Points of weight 0 are
  // left out of n.
  for (int k = 1; k <= rule.points.count; ++k) {
    const double w = rule.points.w[k], y = rule.points.y[k];
    rule.weight_sum += w;
    rule.sum_wyy += w * y * y;
    if (w != 0.0) ++rule.weighted_points;
  }
  return rule;
}

// False means only that the full key has to be computed; true must be certain, as the trial is
// then ruled out on this estimate.
bool RankRule::CannotEnter(const TrialEquation& trial, double last_key) const {
  if (percent_figures || criterion == RankCriterion::kPress || !ByKey()) return false;
  const double sse = trial.TrialStdDev * trial.TrialStdDev * weight_sum;
  // Perhaps an exact fit, whose key is of another kind.
  if (!(sse > 1e-20 * sum_wyy)) return false;
  const int n = weighted_points, p = trial.TrialNterms;
  // The AICc correction divides by n - p - 1, so 5 points with 4 terms are not judged here.
  if (n - p - 1 <= 0) return false;
  double key = 0.0;
  if (criterion == RankCriterion::kAdjustedR2) {
    key = sse / (n - p);
  } else {
    const double log_term = n * std::log(sse / n);
    // With n = 10, p = 2 and sse = 10 the logarithm is 0, so AICc is 4 + 12 / 7, about 5.71, and
    // BIC is 2 ln 10, about 4.61.
    key = criterion == RankCriterion::kAicc ? log_term + 2.0 * p + 2.0 * p * (p + 1) / (n - p - 1)
                                            : log_term + p * std::log(static_cast<double>(n));
  }
  // The margin absorbs rounding differences from the full calculation: a key of 99 must exceed
  // last_key by more than 1e-4.
  return key > last_key + 1e-6 * (1.0 + std::fabs(key));
}

void RankCandidates(const WorkData& work, const EquationState& equation, FitResults& fits,
                    RankCriterion criterion) {
  if (criterion == RankCriterion::kStdDev) return;
  const RankRule rule = RuleOf(work, equation, criterion);
  const int count = std::clamp(fits.CandidateCount, 0, kCandidateRows);
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  std::vector<double> key(static_cast<std::size_t>(count) + 1);
  StatisticsWork shared(rule.points);
  for (int r = 1; r <= count; ++r)
    key[static_cast<std::size_t>(r)] =
        rule.Key(fits.Candidates[static_cast<std::size_t>(r)], shared);
  // Stable, so rows with equal keys keep their earlier order. Keys 5, 2, 9 for rows 1 to 3 give
  // the order 2, 1, 3.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)];
  });
  // Rows are read from a copy because writing them in place would overwrite some still to be
  // moved.
  const CandidateTable before = fits.Candidates;
  for (int r = 1; r <= count; ++r)
    fits.Candidates[static_cast<std::size_t>(r)] =
        before[static_cast<std::size_t>(order[static_cast<std::size_t>(r - 1)])];
}

}  // namespace velmor
