#pragma once
// The ranked list of fitted linear combinations, best first, and the trial
// equation being fitted. Both live in the Workbench.

#include <array>

#include "workbench/state/catalogue_codes.h"

namespace velmor {

constexpr int kCandidateRows = 60;

// One fitted linear combination:
// Ytran(y) = Coef[1]*Function[1](Xtran[1](x)) + ... over Nterms terms.
// Only the first Nterms entries of the term arrays mean anything.
struct CandidateRow {
  int Ytran = kTransformX;
  int Nterms = 0;
  std::array<int, kMaxTerms + 1> Function{};  // 1..9
  std::array<int, kMaxTerms + 1> Xtran{};     // 1..9
  std::array<double, kMaxTerms + 1> Coef{};   // 1..9
  double CorrCoeff = 0.0;
  double StdDev = 0.0;
  double PctCorr = 0.0;
  // Fitted under the percent-error criterion (else total error); rows read
  // from a data file count as total error.
  bool PercentError = false;
};

// Rows 1..60; CandidateCount (in the Workbench) says how many are in use.
using CandidateTable = std::array<CandidateRow, kCandidateRows + 1>;

// The equation being fitted, its normal equations and the quality figures of
// the last fitted trial (or of the active equation). Scratch values that
// every trial overwrites. Codes are resolved catalogue codes.
struct TrialEquation {
  int TrialNterms = 3;
  int TrialYtran = kTransformX;
  std::array<int, kMaxTerms + 1> TrialFunction{};
  std::array<int, kMaxTerms + 1> TrialXtran{};
  // The right-hand side of the normal equations, then the coefficients.
  std::array<double, kMaxTerms + 1> TrialCoef{};
  std::array<std::array<double, kMaxTerms + 1>, kMaxTerms + 1> NormalMatrix{};
  double TrialStdDev = 0.0;
  double TrialCorrCoeff = 0.0;
  double TrialPctCorr = 0.0;
  bool TrialPercent = false;  // the criterion of the last fit was percent error
  bool PivotOk = true;
  bool NewBest = false;  // the last insertion went to place 1
};

}  // namespace velmor
