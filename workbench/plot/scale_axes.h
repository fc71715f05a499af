#pragma once
// The ranges of a plot: the data range, then both axes from the data, the
// sampled curves and the user's range settings.

#include <optional>

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct DataTable;
struct DisplayCurves;
struct EvaluationFlags;
struct PlotLayout;
struct PlotScaling;
struct PlotSettings;
struct WorkData;
struct Workbench;

// Fills the scaling's DataXmin..DataYmax from the working data set (none
// when the table has no data), starting from the plot's user ranges when
// from_user_ranges (after a typed-in user equation: SuppressDataWarnings);
// an empty width is widened by the factors 0.9 and 1.1.
void DataRange(const DataTable& table, const WorkData& work, const PlotSettings& plot,
               bool from_user_ranges, PlotScaling& scaling);

// The interval of the last integration, which the plot shades: it and the
// zero line are brought onto the plot.
struct IntegratedInterval {
  double low = 0.0;
  double high = 0.0;
};

// Decides both axes into the scaling, after DataRange and with the
// scaling's CurveCount set, from the data (none when the table has no
// data), the display curves of the active equation sampled over the data's
// X range, the plot settings and the integration shown. On a logarithmic
// axis the ends end up as their log10; an end <= 0 sets the layout's
// LogError and becomes -100.
void ScaleAxes(const DataTable& table, const ActiveEquation& active, const DisplayCurves& curves,
               const PlotSettings& plot, const std::optional<IntegratedInterval>& integration,
               PlotScaling& scaling, PlotLayout& layout, EvaluationFlags& flags);

// The workbench's last integration while it is shown (IntegrationDone).
std::optional<IntegratedInterval> IntegrationShown(const Workbench& wb);

}  // namespace velmor
