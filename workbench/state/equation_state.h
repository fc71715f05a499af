#pragma once
// The active equation: what kind it is, the transposes and the user's
// equation as typed and as compiled, its constants, and the fit's criterion.

#include <array>
#include <iosfwd>
#include <string>

#include "workbench/state/compiled_expression.h"

namespace velmor {

constexpr int kMaxText = 160;
constexpr int kConstants = 10;

// What the active equation is (EquationKind). A switch on it names every
// kind and has no default, so the compiler names a kind left out.
enum class EquationForm { kLinearCombination, kUserDefined, kSpline };
using enum EquationForm;
constexpr int kEquationForms = 3;

// The kind's name in messages and test traces.
const char* EquationFormName(EquationForm kind);
std::ostream& operator<<(std::ostream& out, EquationForm kind);

struct EquationState {
  EquationForm EquationKind = kLinearCombination;
  bool NoEquation = true;
  bool SplineReady = false;
  std::string XdataTranspose = "x";
  std::string YdataTranspose = "y";
  std::string UserEquation;
  CompiledExpression XTransposeCode, YTransposeCode, UserEquationCode;
  std::array<double, kConstants> UserConstant{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<bool, kConstants> ConstantUsed{}, ConstantUsedSaved{};
  int ConstantCount = 0;
  bool CompileError = false;
  bool FitCriteria = false;  // true: percent error, false: total error
};

}  // namespace velmor
