// The report plot of a fit as a file's bytes: 200 points with error bars,
// the fitted curve with its 95 % confidence band and the residual panel,
// drawn as SVG, as PDF and as a 1200x800 PNG (the figure built from the
// workbench, laid out and drawn; writing the file is not included). The
// goal is under 20 ms for each; bench/report_plot_gnuplot.sh draws the same
// plot with gnuplot's pngcairo for comparison.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/report/report_figure.h"
#include "workbench/report_files/cairo_figure.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

struct Bench {
  Bench() : console(backend), wb(console) {
    velmor::CompileDefaultTransposes(wb);
    wb.PointCount = velmor::kMaxPoints;
    // A decay with a known sigma at every point (weight 1/sigma^2).
    for (int i = 1; i <= velmor::kMaxPoints; ++i) {
      const double t = 0.05 * i;
      const double sigma = 0.03 + 0.05 * std::exp(-0.3 * t);
      wb.DataSet[velmor::kColumnX][i] = t;
      wb.DataSet[velmor::kColumnY][i] = 5.0 * std::exp(-0.3 * t) + sigma * std::sin(7.0 * i);
      wb.DataSet[velmor::kColumnWeight][i] = 1.0 / (sigma * sigma);
    }
    wb.NoData = false;
    // ln(y) = ln 5 - 0.3 t.
    velmor::CandidateRow& r = wb.Candidates[1];
    r = velmor::CandidateRow{};
    r.Ytran = 3;
    r.Nterms = 2;
    r.Function[1] = 1;
    r.Function[2] = 2;
    r.Xtran[1] = r.Xtran[2] = 1;
    r.Coef[1] = std::log(5.0);
    r.Coef[2] = -0.3;
    wb.CandidateCount = 1;
    wb.EquationKind = velmor::kLinearCombination;
    wb.NoEquation = false;
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  velmor::Session wb;
};

void BM_ReportPlot(benchmark::State& state, velmor::report::FigureFormat format, double width,
                   double height) {
  Bench b;
  std::string bytes, error;
  for (auto _ : state) {
    velmor::report::Figure figure;
    velmor::report::BuildFigure(b.wb, velmor::report::FigureOptions{}, figure);
    velmor::report::RenderFigure(figure, format, {width, height, 96.0}, bytes, error);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK_CAPTURE(BM_ReportPlot, svg_800x600, velmor::report::FigureFormat::kSvg, 800, 600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPlot, pdf_800x600, velmor::report::FigureFormat::kPdf, 800, 600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportPlot, png_1200x800, velmor::report::FigureFormat::kPng, 1200, 800)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
