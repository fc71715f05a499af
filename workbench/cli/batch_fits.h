#pragma once
// The workbench's fits without their screens, questions or notices: the
// same engine, driven by the command line's options instead of menus.

#include <optional>
#include <string>

#include "workbench/fitting/term_columns.h"
#include "workbench/spline/spline_kind.h"

namespace velmor {

struct Workbench;

namespace cli {

// The fit to the 18 common equation forms under FitCriteria: every form
// fitted by total error and, under percent error, by percent error too,
// ranked into the candidate table, the best row active. False when no form
// could be fitted. The values of the forms' terms are kept in `columns`,
// over the working data set, for the report of the rows.
bool FitFormsWithoutScreen(Workbench& wb, std::optional<TermColumns>& columns);

// The decades the working Y data span, as the workbench judges it before a
// fit (two or more: percent error is advised).
double YSpanDecades(Workbench& wb);

// Builds a spline of the kind (the tensioned one with the workbench's
// SplineTension) from the data. False,
// with problem said, when there are too few points once equal X values are
// merged.
bool BuildSplineWithoutScreen(Workbench& wb, SplineKind kind, std::string& problem);

}  // namespace cli
}  // namespace velmor
