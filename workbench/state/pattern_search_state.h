#pragma once
// Where the pattern search of the user-defined fit stands: the base point,
// the trial point, the point an exploratory sweep is made around, the step
// and reference magnitude of every used constant, the error sums and the
// sweep count. Entries 1..FitParamCount stand for the used constants in the
// order C0..C9; FitConstant[k] names the constant (0..9) of entry k. Lives in
// the Workbench so that the constants screen shows the steps of the last fit.

#include <array>
#include <cstdint>

namespace velmor {

constexpr int kFitParams = 10;

// Where a search interrupted at a check goes on: a new cycle from the base
// (exploration with freshly computed steps), or the pattern moves that follow
// an improving exploration.
enum class SearchPhase : int { kCycleStart, kPatternMoves };

struct PatternSearch {
  int FitParamCount = 0;
  std::array<int, kFitParams + 1> FitConstant{};
  std::array<double, kFitParams + 1> FitBase{}, FitTrial{}, FitExploreBase{};
  std::array<double, kFitParams + 1> FitStep{}, FitScaleRef{};
  double FitStepScale = 0.5;
  double FitError = 0.0;      // the error sum of FitTrial
  double FitBestError = 0.0;  // the error sum to beat
  std::int32_t FitIteration = 0;
  bool FitDone = false;
  SearchPhase FitPhase = SearchPhase::kCycleStart;
  // Error sums computed since the search started (for speed figures).
  std::int64_t FitErrorSums = 0;
};

}  // namespace velmor
