#pragma once
// The command line's least-squares fit of the user equation (--method lm):
// the working data set with its weights, the fit from --start or the
// multi-start, and the quantities of --derive with their delta-method
// standard errors. The fitted constants are left in UserConstant, the user
// equation active, for --save and --plot.

#include <optional>
#include <string>
#include <vector>

#include "workbench/fitting/multi_start.h"

namespace velmor {

struct Workbench;

namespace cli {

// One --derive NAME=EXPR: an expression of the constants in the equation
// language, compiled.
struct DerivedQuantity {
  std::string name;
  std::string expression;  // as typed
  CompiledExpression code;
};

struct DerivedValue {
  std::string name;
  std::string expression;
  std::optional<double> value;           // nullopt where it cannot be computed
  std::optional<double> standard_error;  // nullopt without a covariance
};

// Reads "NAME=EXPR" (NAME a letter and then letters, digits or "_"; EXPR
// by the command line's equation rules, using no X). False with the
// problem said. The workbench's compiler is used, its user equation kept.
bool ParseDerived(Workbench& wb, const std::string& text, DerivedQuantity& derived,
                  std::string& problem);

// The working data set as the fit's points (weights as they reach it).
CurvePoints WorkPoints(Workbench& wb);

// Fits the compiled user equation to the working data set (built and
// sorted first) and makes its constants the workbench's.
StartedFit RunLeastSquaresFit(Workbench& wb, bool given_start, const NonlinearFitOptions& options);

// The value and delta-method standard error of each derived quantity at
// the fit's constants.
std::vector<DerivedValue> DerivedValues(const NonlinearFit& fit,
                                        const std::vector<DerivedQuantity>& derived);

}  // namespace cli
}  // namespace velmor
