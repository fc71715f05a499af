#pragma once
// The ranges of a plot: the data range, then both axes from the data, the
// sampled curves and the user's range settings.

namespace velmor {

struct DataTable;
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

// Decides both axes into wb.Scaling, after DataRange and with
// Scaling.CurveCount set. On a logarithmic axis the ends end up as their
// log10; an end <= 0 sets LogError and becomes -100.
void ScaleAxes(Workbench& wb);

}  // namespace velmor
