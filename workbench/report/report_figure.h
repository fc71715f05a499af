#pragma once
// What a report plot shows, taken from the workbench after a fit: the
// working points (with their sigma where it is known), the ranked curves
// sampled over the axis with the band of the best one, its residuals, and
// the legend's texts. No drawing here: figure_layout.h places it on a page,
// cairo_figure.h draws it.

#include <optional>
#include <string>
#include <vector>

#include "workbench/report/fit_band.h"

namespace velmor {
struct DataTable;
struct PlotSettings;
struct Workbench;
}  // namespace velmor

namespace velmor::report {

struct FigureOptions {
  BandKind band = BandKind::kConfidence;
  bool residuals = true;
  // Logarithmic axes; unset: as the workbench's plot settings say.
  std::optional<bool> log_x;
  std::optional<bool> log_y;
  // How many ranked curves of a linear combination to draw (1 for the
  // other kinds).
  int curves = 1;
  // The sigma of each working point (0 where unknown); empty: sigma taken
  // from the weights when they are not all 1 (weight 1/sigma^2).
  std::vector<double> sigma;
  // Samples along each curve.
  int samples = 400;
  // A user equation was fitted by weighted least squares (weights w, or
  // w / y^2 under percent error), else unweighted; its sigma absolute (the
  // covariance not scaled by the residual variance).
  bool weighted_user_fit = true;
  bool absolute_sigma = false;
};

struct FigurePoint {
  double x = 0.0;
  double y = 0.0;
  double sigma = 0.0;     // 0: not known, no error bar
  bool excluded = false;  // weight 0: not fitted, drawn open
  double weight = 1.0;
  bool has_residual = false;
  double residual = 0.0;  // y - the best curve at x
};

struct FigureCurve {
  std::string equation;  // "y = 0.035 + 0.4823 x", numbers in place of constants
  std::string figures;   // "R² = 0.99962   s = 0.0234   n = 6"
  SampledFit fit;        // with the band for the first curve only
};

struct Figure {
  std::string title;  // empty: none
  std::string x_label;
  std::string y_label;
  bool log_x = false;
  bool log_y = false;
  BandKind band = BandKind::kNone;
  bool residuals = false;
  bool any_sigma = false;
  std::vector<FigurePoint> points;
  std::vector<FigureCurve> curves;  // best first
  // The x range the curves are sampled over (the data's).
  double x_low = 0.0;
  double x_high = 1.0;
};

// The figure of the workbench's active fit over its working data set
// (rebuilt here, from the table through the transposes). False when there
// is neither data nor an equation.
bool BuildFigure(Workbench& wb, const FigureOptions& options, Figure& figure);

// The same from records, over the active equation's working data set as it
// stands: the table gives the variable names and whether there are data,
// the plot settings the title, labels and axes. The math error flag is
// left as it was.
bool FigureOf(const DataTable& table, const PlotSettings& plot, const ActiveEquation& active,
              EvaluationFlags& flags, const FigureOptions& options, Figure& figure);

// A number as the legend gives it: 4 significant digits ("0.4823",
// "1.5e-07"), "−" for minus.
std::string LegendNumber(double value, int digits = 4);

}  // namespace velmor::report
