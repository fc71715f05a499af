#pragma once
// What ranks fitted linear combinations: the workbench's own order (StdDev,
// or PctCorr under percent error), or a criterion of model selection in the
// data's Y (fit_statistics.h) that weighs the fit against its number of
// terms: AICc, BIC, the adjusted R2 (as the residual variance SSE/(n - p),
// the same order about the mean for every row) or PRESS. Each criterion
// gives a key, lower is better; equal keys keep the order of fitting.

#include <optional>
#include <string>

#include "workbench/fitting/fit_statistics.h"
#include "workbench/state/candidate_table.h"

namespace velmor {

struct EquationState;
class StatisticsWork;
struct FitResults;
struct WorkData;

enum class RankCriterion { kStdDev, kAicc, kBic, kAdjustedR2, kPress };

// "stddev", "aicc", "bic", "adjr2" or "press"; false for anything else.
bool ParseRankCriterion(const std::string& name, RankCriterion& criterion);
const char* RankCriterionName(RankCriterion criterion);
// The words of the report's header: "AICc in the data's Y", ...
std::string RankCriterionText(RankCriterion criterion, bool percent_error);

// The key of figures by the criterion (not kStdDev). A figure that cannot
// be had ranks last, except the AICc and BIC of an exact fit, which rank
// first, fewer terms before more.
double CriterionKey(RankCriterion criterion, const FitStatistics& s);

// How the rows of a search are ranked by a criterion: the points measured
// against and whether the figures are of percent error.
struct RankRule {
  RankCriterion criterion = RankCriterion::kStdDev;
  FitPoints points;
  bool percent_figures = false;
  // Of the points: the sum of the weights, the number of weights other
  // than 0 and the sum of w y^2, for CannotEnter.
  double weight_sum = 0.0;
  int weighted_points = 0;
  double sum_wyy = 0.0;
  bool ByKey() const { return criterion != RankCriterion::kStdDev; }
  // The key of a fitted row.
  double Key(const CandidateRow& row) const;
  // The same with the work of many rows over these points.
  double Key(const CandidateRow& row, StatisticsWork& work) const;
  // True when the fitted trial's key, judged from its StdDev (of total
  // error: the root of SSE over the sum of weights) with a wide margin for
  // rounding, is worse than that of the last row of a full table, so that
  // it cannot enter: the full figures need not be formed.
  bool CannotEnter(const TrialEquation& trial, double last_key) const;
};

// The rule of a criterion over the working data set, its figures of
// percent error when the equation's FitCriteria says so.
RankRule RuleOf(const WorkData& work, const EquationState& equation, RankCriterion criterion);

// Reorders the candidate rows of the fits by the criterion (the working
// data set must be the one they were fitted to); kStdDev leaves them.
void RankCandidates(const WorkData& work, const EquationState& equation, FitResults& fits,
                    RankCriterion criterion);

}  // namespace velmor
