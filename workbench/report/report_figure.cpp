/*
 * Turns the records of a fit into the numbers and texts of a Figure. BuildFigure rebuilds the
 * working data and hands the workbench on to FigureOf, which works in a fixed order: labels and
 * axis kinds, then the points, whose x range sets the axis, then the curves sampled over that
 * axis, and last the residuals and statistics against the first curve. The other functions format
 * the legend's and axes' texts. The math error flag is shared with the evaluation code, so both
 * entry points save it and put it back.
 */
#include "workbench/report/report_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/fit_statistics.h"
#include "workbench/report/axis_ticks_choice.h"
#include "workbench/state/workbench.h"

namespace velmor::report {
namespace {

// The digit must be '0' to '9', as it indexes the table directly; PrettyTerm checks this before
// calling.
std::string Superscript(char digit) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  return kDigits[digit - '0'];
}

// "(x)^2" as "x²", "(1/x)^3" as "(1/x)³".
std::string PrettyTerm(std::string term) {
  // In "(1/x)^3" the caret index is 4, so the base is the first 5 characters and the power is
  // character 6. A term with nothing after ")^", or no digit there, comes back unchanged.
  const std::size_t caret = term.find(")^");
  if (caret == std::string::npos || caret + 2 >= term.size()) return term;
  const char power = term[caret + 2];
  if (power < '0' || power > '9') return term;
  std::string base = term.substr(0, caret + 1);
  if (base == "(x)") base = "x";
  return base + Superscript(power) + term.substr(caret + 3);
}

// Coefficients and terms are counted from 1. From the second term on the sign moves into the
// joining " + " or " − " and the number is shown without it, so 2 and -0.5 give "2 − 0.5 x", not
// "2 + −0.5 x".
std::string CombinationText(const CandidateRow& row) {
  std::string text = std::string(YtranName(row.Ytran)) + " = ";
  const int n = std::clamp(row.Nterms, 0, kMaxTerms);
  for (int i = 1; i <= n; ++i) {
    const double c = row.Coef[static_cast<std::size_t>(i)];
    std::string number = LegendNumber(i > 1 ? std::fabs(c) : c);
    if (i > 1) text += c < 0.0 ? " − " : " + ";
    const std::string term = PrettyTerm(TermText(row.Function[static_cast<std::size_t>(i)],
                                                 row.Xtran[static_cast<std::size_t>(i)]));
    text += number;
    if (!term.empty()) text += " " + term;
  }
  return text;
}

// A statistic that could not be found is left out along with its separator; n is always there.
std::string FiguresText(const FitStatistics& s) {
  std::string text;
  if (s.r_squared) text += "R² = " + LegendNumber(*s.r_squared, 6);
  if (s.residual_sd) text += (text.empty() ? "" : "   ") + ("s = " + LegendNumber(*s.residual_sd));
  text += (text.empty() ? "" : "   ") + ("n = " + std::to_string(s.points));
  return text;
}

std::string UserConstantsText(const EquationState& equation) {
  std::string text;
  for (int c = 0; c < kConstants; ++c) {
    if (!equation.ConstantUsed[static_cast<std::size_t>(c)]) continue;
    if (!text.empty()) text += ", ";
    text += "C" + std::to_string(c) + " = " +
            LegendNumber(equation.UserConstant[static_cast<std::size_t>(c)]);
  }
  return text;
}

// A label the user gave wins. Otherwise the table's name for column 1 or 2 is used, or plain "x"
// or "y", and the transpose is added in brackets unless it is the identity; " X " counts as
// identity, since spaces and case are ignored.
std::string AxisName(const DataTable& table, const EquationState& equation,
                     const PlotSettings& plot, bool x) {
  const bool given = x ? plot.XaxisLabelGiven : plot.YaxisLabelGiven;
  if (given) return x ? plot.XaxisLabel : plot.YaxisLabel;
  const int column = x ? table.IndependentVar : table.DependentVar;
  std::string name = column >= 1 && column <= 2
                         ? table.VariableName[static_cast<std::size_t>(column)]
                         : std::string(x ? "x" : "y");
  const std::string& transpose = x ? equation.XdataTranspose : equation.YdataTranspose;
  std::string plain;
  for (char c : transpose)
    if (c != ' ') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (plain != (x ? "x" : "y")) name += " (" + transpose + ")";
  return name;
}

// The x values the curves are sampled at, evenly over the axis (in log10 on
// a logarithmic one).
std::vector<double> SampleXs(double low, double high, bool log, int count) {
  // At least two samples are taken, as the step divides by count - 1. On a logarithmic axis from 1
  // to 100 with count 3, u is 0, 1, 2 and the values are 1, 10, 100.
  std::vector<double> xs;
  count = std::max(count, 2);
  const double a = log ? std::log10(low) : low;
  const double b = log ? std::log10(high) : high;
  for (int j = 0; j < count; ++j) {
    const double u = a + (b - a) * j / (count - 1);
    xs.push_back(log ? std::pow(10.0, u) : u);
  }
  return xs;
}

}  // namespace

std::string LegendNumber(double value, int digits) {
  char text[64];
  const double size = std::fabs(value);
  std::string out;
  // NaN and infinity must stay in this branch: their text has no 'e' to split at, and std::stoi
  // would throw on it.
  if (value == 0.0 || !std::isfinite(value) || (size >= 1e-3 && size < 1e5)) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    out = text;
  } else {
    // 0.00015 at 4 digits prints as "1.500e-04"; the mantissa is cut to "1.5" and the exponent
    // read as -4.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    std::string s = text;
    const std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    // Trailing zeros of the mantissa go, as %g drops them.
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    const int exponent = std::stoi(s.substr(e + 1));
    out = mantissa + "×" + DecadeLabel(exponent);
  }
  if (!out.empty() && out[0] == '-') out.replace(0, 1, "−");
  return out;
}

bool BuildFigure(Workbench& wb, const FigureOptions& options, Figure& figure) {
  // Whatever the rebuild does to the flag is undone here, before FigureOf takes its own copy.
  const bool saved_flag = wb.MathErrorFlag;
  PrepareWorkData(wb, wb, wb, wb);
  wb.MathErrorFlag = saved_flag;
  return FigureOf(wb, wb.Plot, ActiveEquationOf(wb), wb, options, figure);
}

bool FigureOf(const DataTable& table, const PlotSettings& plot, const ActiveEquation& active,
              EvaluationFlags& flags, const FigureOptions& options, Figure& figure) {
  const EquationState& equation = active.equation;
  const WorkData& work = active.work;
  const bool saved_flag = flags.MathErrorFlag;
  // This return comes before the figure is reset, so on false the caller's figure keeps its old
  // contents.
  if (table.NoData && equation.NoEquation) return false;
  figure = Figure{};
  const std::string& title = plot.PlotTitle;
  if (title != PlotSettings{}.PlotTitle && title.find_first_not_of(' ') != std::string::npos)
    figure.title = title;
  figure.x_label = AxisName(table, equation, plot, true);
  figure.y_label = AxisName(table, equation, plot, false);
  figure.log_x = options.log_x.value_or(plot.XaxisLog);
  figure.log_y = options.log_y.value_or(plot.YaxisLog);

  // Sigma from the weights when not given: weight 1/sigma^2, as a fit
  // weighted by known errors has them.
  bool weights_all_one = true;
  for (int k = 1; k <= work.WorkCount; ++k)
    if (work.WorkW[static_cast<std::size_t>(k)] != 1.0) weights_all_one = false;
  // The inverted range marks "no points yet"; it is still inverted after the loop if no point was
  // kept.
  double x_low = 1e300, x_high = -1e300;
  for (int k = 1; k <= work.WorkCount; ++k) {
    FigurePoint p;
    p.x = work.WorkX[static_cast<std::size_t>(k)];
    p.y = work.WorkY[static_cast<std::size_t>(k)];
    const double w = work.WorkW[static_cast<std::size_t>(k)];
    p.excluded = w == 0.0;
    p.weight = w;
    // Given sigmas are matched by working point number, not by place in figure.points, so points
    // dropped on a logarithmic axis do not shift them. A list that is too short leaves the rest
    // unknown. From the weights, w = 4 gives sigma 0.5.
    if (!options.sigma.empty()) {
      if (static_cast<std::size_t>(k) <= options.sigma.size())
        p.sigma = options.sigma[static_cast<std::size_t>(k - 1)];
    } else if (!weights_all_one && w > 0.0) {
      p.sigma = 1.0 / std::sqrt(w);
    }
    // Written as a negated test so that NaN, too, becomes 0, the mark for "not known".
    if (!(p.sigma > 0.0) || !std::isfinite(p.sigma)) p.sigma = 0.0;
    figure.any_sigma = figure.any_sigma || p.sigma > 0.0;
    if (figure.log_x && !(p.x > 0.0)) continue;
    x_low = std::min(x_low, p.x);
    x_high = std::max(x_high, p.x);
    figure.points.push_back(p);
  }
  // With points but none above 0, a logarithmic Y axis would show nothing, so it falls back to
  // linear. Single points with y <= 0 stay in the list.
  if (figure.log_y) {
    bool positive = false;
    for (const FigurePoint& p : figure.points) positive = positive || p.y > 0.0;
    if (!positive && !figure.points.empty()) figure.log_y = false;
  }
  if (x_low > x_high) {
    x_low = figure.log_x ? 1.0 : 0.0;
    x_high = figure.log_x ? 10.0 : 1.0;
  }
  const AxisTicks x_axis =
      figure.log_x ? LogTicks(x_low, x_high, 6) : LinearTicks(x_low, x_high, 6);
  figure.x_low = x_axis.low;
  figure.x_high = x_axis.high;

  if (!equation.NoEquation) {
    figure.band = options.band;
    const std::vector<double> xs =
        SampleXs(figure.x_low, figure.x_high, figure.log_x, options.samples);
    // The inner max keeps the clamp's upper bound from falling below 1 when there are no
    // candidates. Asking for 5 curves with 3 candidates gives 3.
    int count = 1;
    if (equation.EquationKind == kLinearCombination)
      count = std::clamp(options.curves, 1, std::max(active.fits.CandidateCount, 1));
    for (int c = 1; c <= count; ++c) {
      FigureCurve curve;
      const int row = equation.EquationKind == kLinearCombination ? c : 1;
      UserFitWeighting weighting;
      weighting.weighted = options.weighted_user_fit;
      weighting.percent = equation.FitCriteria;
      weighting.absolute_sigma = options.absolute_sigma;
      curve.fit =
          SampleFit(active, flags, row, xs, c == 1 ? options.band : BandKind::kNone, weighting);
      if (equation.EquationKind == kLinearCombination) {
        curve.equation = CombinationText(active.fits.Candidates[static_cast<std::size_t>(row)]);
        curve.figures =
            FiguresText(LinearCombinationStatistics(work, active.fits, row, equation.FitCriteria));
      } else if (equation.EquationKind == kUserDefined) {
        curve.equation = "Y = " + equation.UserEquation;
        curve.figures = UserConstantsText(equation);
      } else {
        curve.equation = active.spline.TensionedSpline ? "tensioned spline" : "spline";
      }
      figure.curves.push_back(std::move(curve));
    }
    // A fit without a band, such as a spline, clears the request, so that no band is drawn for it.
    if (!figure.curves.front().fit.has_band) figure.band = BandKind::kNone;
    // The residuals of the best curve, in the data's Y.
    figure.residuals = options.residuals && !figure.points.empty();
    std::vector<double> observed, fitted, weights;
    for (FigurePoint& p : figure.points) {
      // Cleared before each point, or one failed evaluation would make all later points look
      // failed.
      flags.MathErrorFlag = false;
      const double f = EvaluateActive(active, flags, 1, p.x);
      p.has_residual = !flags.MathErrorFlag && std::isfinite(f);
      p.residual = p.y - f;
      if (p.has_residual) {
        observed.push_back(p.y);
        fitted.push_back(f);
        double w = 1.0;
        // These weights repeat those of the user fit, so that its statistics match it. Under
        // percent error w = 1 at y = 2 counts 0.25, and a point at y = 0 counts nothing, which
        // avoids a division by zero.
        if (options.weighted_user_fit && equation.EquationKind == kUserDefined) {
          w = p.weight;
          if (equation.FitCriteria) w = p.y != 0.0 ? w / (p.y * p.y) : 0.0;
        }
        // Excluded points stay in the lists at weight 0, which keeps the three lists parallel.
        weights.push_back(p.excluded ? 0.0 : w);
      }
    }
    flags.MathErrorFlag = saved_flag;
    if (equation.EquationKind == kUserDefined) {
      int p = 0;
      // The number of constants in use is the count of fitted parameters the statistics need.
      for (bool used : equation.ConstantUsed) p += used;
      const std::string figures = FiguresText(ResidualStatistics(observed, fitted, weights, p));
      FigureCurve& best = figure.curves.front();
      // Constants and statistics go on separate lines of the same legend text.
      best.figures = best.figures.empty() ? figures : best.figures + "\n" + figures;
    }
  }
  return true;
}

}  // namespace velmor::report
