/*
 * Compiles the --derive expressions, passes the compiled user equation and the working data to the
 * multi-start fit, and evaluates the expressions at the fitted constants. The fit's plan ties
 * these stages together: it numbers the constants being fitted, and DerivedValues takes its
 * gradients by the same plan that the fit used. ParseDerived borrows the workbench's parser, so it
 * puts back the constant flags that belong to the user equation.
 */
#include "workbench/cli/batch_nonlinear_fit.h"

#include <cctype>
#include <cmath>

#include "workbench/cli/equation_text_rules.h"
#include "workbench/equation/compiler.h"
#include "workbench/equation/program_check.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/equation/work_data.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

bool ParseDerived(Workbench& wb, const std::string& text, DerivedQuantity& derived,
                  std::string& problem) {
  const std::size_t equals = text.find('=');
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  // Without an '=' the name stays empty and is refused below, so the later substr at equals + 1
  // runs only when there is an '='.
  std::string name = equals == std::string::npos ? "" : text.substr(0, equals);
  while (!name.empty() && blank(static_cast<unsigned char>(name.back()))) name.pop_back();
  while (!name.empty() && blank(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
  // A name has 1 to 32 characters. The casts to unsigned char matter because the character tests
  // are undefined for negative char values.
  bool good =
      !name.empty() && name.size() <= 32 && std::isalpha(static_cast<unsigned char>(name[0])) != 0;
  for (char c : name) good = good && (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_');
  if (!good) {
    problem = "--derive is NAME=EXPRESSION (NAME a letter, then letters, digits or _), not \"" +
              text + "\"";
    return false;
  }
  derived.name = name;
  derived.expression = text.substr(equals + 1);
  std::string stored;
  if (!CommandLineEquation(derived.expression, stored, problem)) {
    // CommandLineEquation leaves its reason in problem, and the option and name are put in front
    // of it.
    problem = "--derive " + name + ": " + problem;
    return false;
  }
  // The compiler's work areas are shared with the user equation's flags;
  // keep those.
  const auto used = wb.ConstantUsed;
  const int count = wb.ConstantCount;
  wb.CompileError = false;
  wb.Parser.LineBuffer = stored;
  TokenizeExpression(wb.Parser);
  CompileExpression(wb.Parser, wb, FormulaMode::kUserEquation, /*suppress_warnings=*/true);
  // The error flag and the code are copied out before the workbench's fields are put back, and
  // these are put back before the failure return, so a refused expression leaves the constant
  // flags unchanged too.
  const bool failed = wb.CompileError;
  derived.code = wb.Parser.WorkCode;
  wb.ConstantUsed = used;
  wb.ConstantCount = count;
  wb.CompileError = false;
  if (failed) {
    problem = "--derive " + name + ": \"" + derived.expression + "\" does not compile";
    return false;
  }
  if (!MakesOneValue(derived.code)) {
    problem = "--derive " + name + ": \"" + derived.expression + "\" does not make one value";
    return false;
  }
  // Code is read from index 1 and mixes operators with operands, so an operator whose number
  // happens to equal kSlotX must not be taken for X. An X has to be refused here because
  // DerivedValues evaluates with x fixed at 0.0.
  for (int i = 1; i <= derived.code.CodeLength; ++i)
    if (!derived.code.CodeIsOperator[static_cast<std::size_t>(i)] &&
        derived.code.Code[static_cast<std::size_t>(i)] == kSlotX) {
      problem = "--derive " + name + ": an expression of the constants uses no X";
      return false;
    }
  return true;
}

// The working arrays are read from index 1 while the point vectors start at 0, so WorkX[1] becomes
// x[0].
CurvePoints WorkPoints(Workbench& wb) {
  CurvePoints points;
  for (int k = 1; k <= wb.WorkCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    points.x.push_back(wb.WorkX[i]);
    points.y.push_back(wb.WorkY[i]);
    points.w.push_back(wb.WorkW[i]);
  }
  return points;
}

StartedFit RunLeastSquaresFit(Workbench& wb, bool given_start, const NonlinearFitOptions& options) {
  PrepareWorkData(wb, wb, wb, wb);
  SortWorkData(wb);
  FittedEquation equation;
  equation.code = wb.UserEquationCode;
  for (int k = 0; k < kConstants; ++k) {
    const auto i = static_cast<std::size_t>(k);
    equation.constants[i] = wb.UserConstant[i];
    // Only the constants in use get a place in the plan, numbered without gaps: with C0 and C2
    // used, index[0] is 0, index[2] is 1 and count is 2.
    if (wb.ConstantUsedSaved[i]) equation.plan.index[i] = equation.plan.count++;
  }
  StartedFit started = FitWithStarts(equation, given_start, WorkPoints(wb), options);
  // Copied back whatever the fit reports; the caller judges the result from the returned
  // StartedFit.
  for (int k = 0; k < kConstants; ++k) {
    const auto i = static_cast<std::size_t>(k);
    wb.UserConstant[i] = started.fit.equation.constants[i];
  }
  wb.ConstantUsed = wb.ConstantUsedSaved;
  wb.NoEquation = false;
  wb.EquationKind = kUserDefined;
  wb.MathErrorFlag = false;
  return started;
}

std::vector<DerivedValue> DerivedValues(const NonlinearFit& fit,
                                        const std::vector<DerivedQuantity>& derived) {
  std::vector<DerivedValue> values;
  for (const DerivedQuantity& d : derived) {
    DerivedValue v;
    v.name = d.name;
    v.expression = d.expression;
    const ValueAndGradient g =
        EvaluateWithGradient(d.code, fit.equation.constants, fit.equation.plan, 0.0);
    // A replaced or non-finite result leaves both value and standard error empty, but the entry is
    // still listed, so the output keeps one entry for each derived quantity, in the same order.
    if (!g.replaced && std::isfinite(g.value)) {
      v.value = g.value;
      // The comparison also turns away a NaN variance, so the square root gets only zero or more:
      // a variance of 0.04 gives a standard error of 0.2.
      if (const auto variance = fit.DeltaVariance(g.gradient); variance && *variance >= 0.0)
        v.standard_error = std::sqrt(*variance);
    }
    values.push_back(v);
  }
  return values;
}

}  // namespace velmor::cli
