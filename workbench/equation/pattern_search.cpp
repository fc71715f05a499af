#include "workbench/equation/pattern_search.h"

#include <algorithm>
#include <cmath>

#include "workbench/equation/evaluator.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

bool StartPatternSearch(Workbench& wb) {
  PatternSearch& p = wb.Pattern;
  wb.ConstantUsed = wb.ConstantUsedSaved;
  for (int k = 1; k <= kFitParams; ++k) p.FitStep[k] = 1.0;
  wb.ConstantCount =
      static_cast<int>(std::count(wb.ConstantUsed.begin(), wb.ConstantUsed.end(), true));
  if (wb.ConstantCount == 0) return false;

  p.FitStepScale = 0.5;
  p.FitIteration = 0;
  p.FitParamCount = 0;
  for (int c = 0; c < kConstants; ++c) {
    if (!wb.ConstantUsed[c]) continue;
    const int k = ++p.FitParamCount;
    p.FitConstant[k] = c;
    p.FitBase[k] = wb.UserConstant[c];
    p.FitScaleRef[k] = wb.UserConstant[c];
  }
  p.FitDone = false;
  p.FitPhase = SearchPhase::kCycleStart;
  p.FitErrorSums = 0;
  return true;
}

void ScoreStartingPoint(Workbench& wb) {
  PatternSearch& p = wb.Pattern;
  for (int k = 1; k <= p.FitParamCount; ++k) p.FitTrial[k] = p.FitBase[k];
  p.FitBestError = ErrorSum(wb);
}

double ErrorSum(Workbench& wb) {
  PatternSearch& p = wb.Pattern;
  for (int k = 1; k <= p.FitParamCount; ++k) wb.UserConstant[p.FitConstant[k]] = p.FitTrial[k];
  const int count = std::clamp(wb.WorkCount, 0, PointCapacity(wb));
  double sum = 0.0;
  if (wb.FitCriteria) {
    // Relative deviations; a zero Y is measured against the smallest nonzero
    // |Y| instead.
    for (int i = 1; i <= count; ++i) {
      const double f = EvaluateUserEquation(wb, wb, wb.WorkX[i]);
      const double y = wb.WorkY[i];
      const double q = y != 0.0 ? GuardedDivide(f - y, y, wb.MathErrorFlag)
                                : GuardedDivide(f, wb.WorkYAbsMinNonzero, wb.MathErrorFlag);
      sum += q * q;
    }
  } else {
    for (int i = 1; i <= count; ++i) {
      const double d = EvaluateUserEquation(wb, wb, wb.WorkX[i]) - wb.WorkY[i];
      sum += d * d;
    }
  }
  p.FitError = sum;
  ++p.FitErrorSums;
  return sum;
}

void ExploratorySweep(Workbench& wb) {
  PatternSearch& p = wb.Pattern;
  const double bar = p.FitBestError;
  for (int k = 1; k <= p.FitParamCount; ++k) {
    p.FitTrial[k] = p.FitExploreBase[k] + p.FitStep[k];
    if (ErrorSum(wb) < bar) continue;
    p.FitTrial[k] = p.FitExploreBase[k] - p.FitStep[k];
    if (ErrorSum(wb) < bar) continue;
    p.FitTrial[k] = p.FitExploreBase[k];
    // The last constant leaves FitError belonging to FitTrial.
    if (k == p.FitParamCount) ErrorSum(wb);
  }
}

void CountSweep(Workbench& wb, PatternSearchDisplay& display) {
  ++wb.Pattern.FitIteration;
  if (wb.Pattern.FitIteration % 10 == 0) display.RefreshConstants();
}

void PatternMove(Workbench& wb, PatternSearchDisplay& display) {
  PatternSearch& p = wb.Pattern;
  p.FitBestError = p.FitError;
  for (int k = 1; k <= p.FitParamCount; ++k) {
    p.FitExploreBase[k] = p.FitTrial[k] + (p.FitTrial[k] - p.FitBase[k]);
    p.FitBase[k] = p.FitTrial[k];
    p.FitTrial[k] = p.FitExploreBase[k];
  }
  CountSweep(wb, display);
  display.ShowIteration();
  ExploratorySweep(wb);
  if (p.FitError < p.FitBestError) return;

  // The move overshot: explore around the new base instead.
  for (int k = 1; k <= p.FitParamCount; ++k) {
    p.FitExploreBase[k] = p.FitBase[k];
    p.FitTrial[k] = p.FitBase[k];
  }
  p.FitBestError = ErrorSum(wb);
  ExploratorySweep(wb);
}

bool CheckSearch(Workbench& wb, PatternSearchDisplay& display) {
  PatternSearch& p = wb.Pattern;
  p.FitDone = false;
  if (!(p.FitError < p.FitBestError)) {
    p.FitStepScale *= 0.5;
    for (int k = 1; k <= p.FitParamCount; ++k) p.FitScaleRef[k] *= 0.5;
    display.ShowIteration();
    display.RefreshConstants();
  }
  if (display.StopRequested() || p.FitIteration > kMaxFitIterations) {
    UseBestConstants(wb);
    display.Stopped();
    p.FitDone = true;
  }
  return p.FitDone;
}

void RunToNextCheck(Workbench& wb, PatternSearchDisplay& display) {
  PatternSearch& p = wb.Pattern;
  if (p.FitDone) return;
  if (p.FitPhase == SearchPhase::kCycleStart) {
    // Only the arithmetic errors of the last cycle reach the notice.
    wb.MathErrorFlag = false;
    for (int k = 1; k <= p.FitParamCount; ++k) {
      p.FitStep[k] =
          kStepFloor + (std::fabs(p.FitScaleRef[k]) + std::fabs(p.FitBase[k])) * p.FitStepScale;
      p.FitExploreBase[k] = p.FitBase[k];
      p.FitTrial[k] = p.FitBase[k];
    }
    CountSweep(wb, display);
    ExploratorySweep(wb);
    display.ShowIteration();
    p.FitPhase = SearchPhase::kPatternMoves;
  }
  if (p.FitError < p.FitBestError) {
    PatternMove(wb, display);
  } else {
    p.FitPhase = SearchPhase::kCycleStart;
  }
  CheckSearch(wb, display);
}

void RunCycle(Workbench& wb, PatternSearchDisplay& display) {
  do {
    RunToNextCheck(wb, display);
  } while (!wb.Pattern.FitDone && wb.Pattern.FitPhase != SearchPhase::kCycleStart);
}

std::int32_t RunSweeps(Workbench& wb, std::int32_t sweeps, PatternSearchDisplay& display) {
  const std::int32_t start = wb.Pattern.FitIteration;
  while (!wb.Pattern.FitDone && wb.Pattern.FitIteration - start < sweeps)
    RunToNextCheck(wb, display);
  return wb.Pattern.FitIteration - start;
}

void RunToNextCheck(Workbench& wb) {
  PatternSearchDisplay none;
  RunToNextCheck(wb, none);
}

void RunCycle(Workbench& wb) {
  PatternSearchDisplay none;
  RunCycle(wb, none);
}

std::int32_t RunSweeps(Workbench& wb, std::int32_t sweeps) {
  PatternSearchDisplay none;
  return RunSweeps(wb, sweeps, none);
}

void RunPatternSearch(Workbench& wb, PatternSearchDisplay& display) {
  while (!wb.Pattern.FitDone) RunToNextCheck(wb, display);
}

double BestConstant(const Workbench& wb, int k) {
  return wb.Pattern.FitBase[std::clamp(k, 1, kFitParams)];
}

void UseBestConstants(Workbench& wb) {
  const PatternSearch& p = wb.Pattern;
  for (int k = 1; k <= p.FitParamCount; ++k) wb.UserConstant[p.FitConstant[k]] = p.FitBase[k];
}

}  // namespace velmor
