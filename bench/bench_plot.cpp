// Drawing one plot of the workbench: 200 data points and 5 ranked curves,
// from the working data set through the axis scaling to the last pixel,
// into the graphics screen (showing it in the terminal is not included).

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/plot/draw_plot.h"
#include "workbench/plot/plot_curves.h"
#include "workbench/plot/scale_axes.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

struct Bench {
  Bench() : console(backend), wb(console) {
    velmor::CompileDefaultTransposes(wb);
    wb.PointCount = velmor::kMaxPoints;
    for (int i = 1; i <= velmor::kMaxPoints; ++i) {
      const double x = 0.05 * i;
      wb.DataSet[velmor::kColumnX][i] = x;
      wb.DataSet[velmor::kColumnY][i] = 2.0 + 0.5 * x * x + std::sin(3.0 * x);
      wb.DataSet[velmor::kColumnWeight][i] = i % 10 == 0 ? 0.0 : 1.0;
    }
    wb.NoData = false;
    // Five ranked linear combinations: constant, line, parabola, cubic and
    // a logarithmic term, all drawn.
    for (int row = 1; row <= velmor::kDisplayCurves; ++row) {
      velmor::CandidateRow& r = wb.Candidates[row];
      r = velmor::CandidateRow{};
      r.Ytran = 1;
      r.Nterms = row == 5 ? 2 : row;
      for (int t = 1; t <= r.Nterms; ++t) {
        r.Function[t] = row == 5 && t == 2 ? 10 : t;  // 10: ln(x)
        r.Xtran[t] = 1;
        r.Coef[t] = 1.0 / t;
      }
    }
    wb.CandidateCount = velmor::kDisplayCurves;
    wb.DisplayCurveCount = velmor::kDisplayCurves;
    wb.EquationKind = velmor::kLinearCombination;
    wb.NoEquation = false;
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  velmor::Session wb;
};

void BM_DrawPlot200Points5Curves(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::DrawPlot(b.wb, b.wb.Graphics));
    benchmark::DoNotOptimize(b.wb.Graphics.Screen().Row(0));
  }
}
BENCHMARK(BM_DrawPlot200Points5Curves)->Unit(benchmark::kMicrosecond);

// The same with a dotted grid off and logarithmic axes.
void BM_DrawLogPlot200Points5Curves(benchmark::State& state) {
  Bench b;
  b.wb.Plot.XaxisLog = true;
  b.wb.Plot.YaxisLog = true;
  b.wb.Plot.GridPattern = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::DrawPlot(b.wb, b.wb.Graphics));
    benchmark::DoNotOptimize(b.wb.Graphics.Screen().Row(0));
  }
}
BENCHMARK(BM_DrawLogPlot200Points5Curves)->Unit(benchmark::kMicrosecond);

// The range decision alone: the data range and 5 curves sampled at 100
// points.
void BM_ScaleAxes5Curves(benchmark::State& state) {
  Bench b;
  b.wb.Scaling.CurveCount = velmor::EffectiveCurveCount(b.wb, b.wb, b.wb);
  for (auto _ : state) {
    velmor::DataRange(b.wb, b.wb, b.wb.Plot, b.wb.SuppressDataWarnings, b.wb.Scaling);
    velmor::ScaleAxes(b.wb, ActiveEquationOf(b.wb), b.wb, b.wb.Plot, IntegrationShown(b.wb),
                      b.wb.Scaling, b.wb.Layout, b.wb);
    benchmark::DoNotOptimize(b.wb.Scaling.AxisYmax);
  }
}
BENCHMARK(BM_ScaleAxes5Curves)->Unit(benchmark::kMicrosecond);

// A user-defined equation: every sample runs the formula evaluator.
void BM_DrawPlotUserEquation(benchmark::State& state) {
  Bench b;
  velmor::CompileStoredFormula(b.wb, velmor::FormulaMode::kUserEquation, "C0+C1*X^2+SIN(3*X)");
  b.wb.EquationKind = velmor::kUserDefined;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::DrawPlot(b.wb, b.wb.Graphics));
    benchmark::DoNotOptimize(b.wb.Graphics.Screen().Row(0));
  }
}
BENCHMARK(BM_DrawPlotUserEquation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
