#pragma once
// The value of the active equation, whatever its kind.

namespace velmor {

struct EquationState;
struct EvaluationFlags;
struct FitResults;
struct SplineSettings;
struct SplineTables;
struct WorkData;
struct Workbench;

// What the value of the active equation is computed from: its kind, the
// user equation and its constants (equation), the fitted linear
// combinations (fits), the spline built (spline, spline_settings) and the
// working data set, whose X range a spline's value is judged against.
struct ActiveEquation {
  const EquationState& equation;
  const FitResults& fits;
  const SplineTables& spline;
  const SplineSettings& spline_settings;
  const WorkData& work;
};

// The workbench's records, as the active equation reads them.
ActiveEquation ActiveEquationOf(const Workbench& wb);

// y of the active equation at x: candidate row `row` for a linear
// combination (EquationPointer[1] is the active one; display curves pass
// their own rows), the user equation with its constants, or the spline.
// Clears OutsideDataRange, which only a spline sets again. Illegal
// arithmetic raises MathErrorFlag.
double EvaluateActive(const ActiveEquation& active, EvaluationFlags& flags, int row, double x);

}  // namespace velmor
