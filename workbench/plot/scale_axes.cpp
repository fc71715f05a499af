#include "workbench/plot/scale_axes.h"

#include <algorithm>

#include "workbench/fitting/evaluate_active.h"
#include "workbench/plot/axis_arithmetic.h"
#include "workbench/plot/axis_scale.h"
#include "workbench/plot/plot_curves.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

constexpr int kRangeSamples = 100;

// What deciding an axis reads and writes.
struct Axes {
  const PlotSettings& plot;
  PlotScaling& scaling;
  PlotLayout& layout;
  bool& math_error;
};

void ScaleX(const Axes& a, double lo, double hi) {
  PlotScaling& s = a.scaling;
  const AxisScaleResult axis = AxisScale(lo, hi, a.plot.XaxisLog, a.math_error);
  s.Xstep = axis.step;
  s.AxisXmin = axis.min;
  s.AxisXmax = axis.max;
  s.XtickCount = axis.ticks;
  s.XlabelWidth = axis.label_width;
  s.XlabelDecimals = axis.label_decimals;
  s.XlogLinearSteps = axis.linear_steps;
}

void ScaleY(const Axes& a, double lo, double hi) {
  PlotScaling& s = a.scaling;
  const AxisScaleResult axis = AxisScale(lo, hi, a.plot.YaxisLog, a.math_error);
  s.Ystep = axis.step;
  s.AxisYmin = axis.min;
  s.AxisYmax = axis.max;
  s.YtickCount = axis.ticks;
  s.YlabelWidth = axis.label_width;
  s.YlabelDecimals = axis.label_decimals;
  s.YlogLinearSteps = axis.linear_steps;
}

// Widens CurveYmin..CurveYmax by every drawn curve sampled over the curve
// interval.
void SampleCurves(const ActiveEquation& active, const DisplayCurves& curves, EvaluationFlags& flags,
                  PlotScaling& s) {
  const double h = (s.DataXmax - s.DataXmin) / (kRangeSamples - 1);
  for (int c = 1; c <= s.CurveCount; ++c) {
    for (int j = 0; j < kRangeSamples; ++j) {
      const double x = s.DataXmin + j * h;
      const double y = EvaluateActive(active, flags, curves.EquationPointer[c], x);
      s.CurveYmin = std::min(s.CurveYmin, y);
      s.CurveYmax = std::max(s.CurveYmax, y);
    }
  }
}

// Cuts the Y range back when the curves reach more than twice as far as the
// data: to half a data range beyond the data (and on a logarithmic axis to
// twice, or half, the data's end). On a logarithmic axis over positive data
// the half range is not taken below the data when it would end at or below
// zero: that end has no logarithm and would stretch the axis down to
// 1E-100, crushing the data into its top decade; the halving below limits
// that side instead.
void LimitToData(const Axes& a) {
  PlotScaling& s = a.scaling;
  bool limited = false;
  const double d = s.DataYmax - s.DataYmin;
  if (s.CurveYmax - s.CurveYmin > 2.0 * d) {
    limited = true;
    if (s.CurveYmax > s.DataYmax) s.DataYmax += d / 2.0;
    const double lowered = s.DataYmin - d / 2.0;
    const bool loses_logarithm = a.plot.YaxisLog && s.DataYmin > 0.0 && lowered <= 0.0;
    if (s.CurveYmin < s.DataYmin && !loses_logarithm) s.DataYmin = lowered;
  }
  if (a.plot.YaxisLog && SafeLog10(s.CurveYmax) - SafeLog10(s.CurveYmin) >
                             2.0 * (SafeLog10(s.DataYmax) - SafeLog10(s.DataYmin))) {
    limited = true;
    if (s.CurveYmax > s.DataYmax) s.DataYmax = 2.0 * s.DataYmax;
    if (s.CurveYmin < s.DataYmin) s.DataYmin = s.DataYmin / 2.0;
  }
  if (!limited) {
    s.DataYmin = s.CurveYmin;
    s.DataYmax = s.CurveYmax;
  }
}

// The integration interval and the zero line belong on the plot.
void IncludeIntegration(const Axes& a, const IntegratedInterval& interval) {
  PlotScaling& s = a.scaling;
  bool widened = false;
  if (interval.low < s.AxisXmin) {
    s.DataXmin = interval.low;
    widened = true;
  }
  if (interval.high > s.AxisXmax) {
    s.DataXmax = interval.high;
    widened = true;
  }
  if (widened) ScaleX(a, s.DataXmin, s.DataXmax);
  widened = false;
  if (s.AxisYmax < 0.0) {
    s.DataYmax = 0.0;
    widened = true;
  }
  if (s.AxisYmin > 0.0) {
    s.DataYmin = 0.0;
    widened = true;
  }
  if (widened) ScaleY(a, s.DataYmin, s.DataYmax);
}

// An axis end as its logarithm; an end <= 0 is a logarithm error.
void ToLogarithm(const Axes& a, double& end) {
  if (end <= 0.0) a.layout.LogError = true;
  end = PlotLog10(end, a.math_error);
}

}  // namespace

void DataRange(const DataTable& table, const WorkData& work, const PlotSettings& plot,
               bool from_user_ranges, PlotScaling& s) {
  s.DataXmin = 1e100;
  s.DataYmin = 1e100;
  s.DataXmax = -1e100;
  s.DataYmax = -1e100;
  if (from_user_ranges) {
    s.DataXmin = plot.UserXmin;
    s.DataXmax = plot.UserXmax;
    s.DataYmin = plot.UserYmin;
    s.DataYmax = plot.UserYmax;
  }
  const int count = table.NoData ? 0 : work.WorkCount;
  for (int i = 1; i <= count; ++i) {
    s.DataXmin = std::min(s.DataXmin, work.WorkX[i]);
    s.DataXmax = std::max(s.DataXmax, work.WorkX[i]);
    s.DataYmin = std::min(s.DataYmin, work.WorkY[i]);
    s.DataYmax = std::max(s.DataYmax, work.WorkY[i]);
  }
  if (s.DataYmin == s.DataYmax) {
    s.DataYmin *= 0.9;
    s.DataYmax *= 1.1;
  }
  if (s.DataXmin == s.DataXmax) {
    s.DataXmin *= 0.9;
    s.DataXmax *= 1.1;
  }
}

std::optional<IntegratedInterval> IntegrationShown(const Workbench& wb) {
  if (!wb.IntegrationDone) return std::nullopt;
  return IntegratedInterval{wb.IntegrationLow, wb.IntegrationHigh};
}

void ScaleAxes(const DataTable& table, const ActiveEquation& active, const DisplayCurves& curves,
               const PlotSettings& p, const std::optional<IntegratedInterval>& integration,
               PlotScaling& s, PlotLayout& layout, EvaluationFlags& flags) {
  const Axes a{p, s, layout, flags.MathErrorFlag};
  const bool equation = EquationActive(active.equation);
  if (table.NoData) {
    s.DataXmin = p.UserXmin;
    s.DataXmax = p.UserXmax;
  }
  if (p.UserSizedXrange)
    ScaleX(a, p.UserXmin, p.UserXmax);
  else
    ScaleX(a, s.DataXmin, s.DataXmax);
  if (p.PlotFullXrange) {
    s.DataXmin = s.AxisXmin;
    s.DataXmax = s.AxisXmax;
  }

  if (!p.ProgCalcsYrange || (table.NoData && !equation)) {
    s.DataYmin = p.UserYmin;
    s.DataYmax = p.UserYmax;
  }
  s.CurveYmin = s.DataYmin;
  s.CurveYmax = s.DataYmax;
  if (p.ProgCalcsYrange && equation) SampleCurves(active, curves, flags, s);
  if (table.NoData && p.ProgCalcsYrange) {
    s.DataYmin = s.CurveYmin;
    s.DataYmax = s.CurveYmax;
  }
  if (p.LimitYrange) {
    LimitToData(a);
  } else {
    s.DataYmin = s.CurveYmin;
    s.DataYmax = s.CurveYmax;
  }
  ScaleY(a, s.DataYmin, s.DataYmax);

  if (integration) IncludeIntegration(a, *integration);

  if (p.XaxisLog) {
    ToLogarithm(a, s.AxisXmin);
    ToLogarithm(a, s.AxisXmax);
  }
  if (p.YaxisLog) {
    ToLogarithm(a, s.AxisYmin);
    ToLogarithm(a, s.AxisYmax);
  }
}

}  // namespace velmor
