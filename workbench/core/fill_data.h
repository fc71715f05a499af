#pragma once
// "Fill Data from Equation": replaces the data table by the active
// equation's values, slopes or running integral at evenly spaced X.

namespace velmor {

struct Workbench;

// What a filled table's dependent column holds.
enum class FillKind : int {
  kValue = 1,     // "Y vs. X"
  kSlope = 2,     // "dY/dX vs. X"
  kIntegral = 3,  // "Integral of Y vs. X", a running integral from lo
};

// Fills the table with rows x = lo, lo + step, ... up to hi (the last step
// shortened to end exactly on hi) and at most 200 rows; every weight 1.0.
// Sets PointCount and clears NoData; names the dependent column after the
// kind. Clears MathErrorFlag first, so that it tells of this fill only.
// The rows are in the equation's (transposed) variables, so the transposes
// are set back to x and y.
void FillTable(Workbench& wb, FillKind kind, double lo, double hi, double step);

// The menu task: the equation check, the data-loss question, the kind and
// range menus, the fill and then the spreadsheet on the new table. Esc in
// any of its menus leaves the data untouched.
void FillDataFromEquation(Workbench& wb);

}  // namespace velmor
