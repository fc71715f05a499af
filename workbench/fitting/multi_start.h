#pragma once
// Where a non-linear fit starts when no start is given, or when the fit
// from the given start does not converge: a fixed spread of start points
// (a Halton sequence over magnitudes taken from the data's X and Y and
// from 1, with a share of negative signs, and over the ranges of X and Y), a short fit from each,
// and full fits from the best few ends; the best converged fit wins. The spread is the same on
// every machine and the starts run in order, so the result is too.

#include <string>

#include "workbench/fitting/nonlinear_fit.h"

namespace velmor {

struct StartedFit {
  NonlinearFit fit;
  // Which start won: "the given start", "start 12 of 48 of the multi-start
  // (C0=..., C1=...)".
  std::string start;
  bool from_given = false;
};

// With given_start the fit is tried from equation's constants first and
// the spread only when it does not converge; without, the constants as
// they are (1 for C0..C9 unless set) are the spread's first start.
StartedFit FitWithStarts(const FittedEquation& equation, bool given_start,
                         const CurvePoints& points, const NonlinearFitOptions& options);

// The number of points of the spread (the constants as they are come
// first, then this many more).
constexpr int kSpreadStarts = 64;

}  // namespace velmor
