// The least-squares fit of a user equation (Levenberg-Marquardt on exact
// derivatives): the time to converge on NIST StRD sets from both of their
// certified starts and on 200 points of an exponential decay (from a start
// and by the multi-start), and the cost of the exact Jacobian row of one
// point against one plain evaluation of the equation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/evaluator.h"
#include "workbench/equation/gradient_evaluator.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/fitting/multi_start.h"
#include "workbench/fitting/nonlinear_fit.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

// Misra1a: x, y
constexpr double kMisra1aX[] = {77.6E0,  114.9E0, 141.1E0, 190.8E0, 239.9E0, 289.0E0, 332.8E0,
                                378.4E0, 434.8E0, 477.3E0, 536.8E0, 593.1E0, 689.1E0, 760.0E0};
// Paired with kMisra1aX by position, 14 values in each; an entry added to one array needs its
// partner at the same place in the other.
constexpr double kMisra1aY[] = {10.07E0, 14.73E0, 17.94E0, 23.93E0, 29.61E0, 35.18E0, 40.02E0,
                                44.82E0, 50.76E0, 55.05E0, 61.01E0, 66.40E0, 75.47E0, 81.78E0};

// Thurber: x, y
constexpr double kThurberX[] = {
    -3.067E0, -2.981E0, -2.921E0, -2.912E0, -2.840E0, -2.797E0, -2.702E0, -2.699E0,
    -2.633E0, -2.481E0, -2.363E0, -2.322E0, -1.501E0, -1.460E0, -1.274E0, -1.212E0,
    -1.100E0, -1.046E0, -0.915E0, -0.714E0, -0.566E0, -0.545E0, -0.400E0, -0.309E0,
    -0.109E0, -0.103E0, 0.010E0,  0.119E0,  0.377E0,  0.790E0,  0.963E0,  1.006E0,
    1.115E0,  1.572E0,  1.841E0,  2.047E0,  2.200E0};
constexpr double kThurberY[] = {
    80.574E0,   84.248E0,   87.264E0,   87.195E0,   89.076E0,   89.608E0,   89.868E0,   90.101E0,
    92.405E0,   95.854E0,   100.696E0,  101.060E0,  401.672E0,  390.724E0,  567.534E0,  635.316E0,
    733.054E0,  759.087E0,  894.206E0,  990.785E0,  1090.109E0, 1080.914E0, 1122.643E0, 1178.351E0,
    1260.531E0, 1273.514E0, 1288.339E0, 1327.543E0, 1353.863E0, 1414.509E0, 1425.208E0, 1421.384E0,
    1442.962E0, 1464.350E0, 1468.705E0, 1447.894E0, 1457.628E0};

// MGH09: x, y
constexpr double kMGH09X[] = {4.000000E+00, 2.000000E+00, 1.000000E+00, 5.000000E-01,
                              2.500000E-01, 1.670000E-01, 1.250000E-01, 1.000000E-01,
                              8.330000E-02, 7.140000E-02, 6.250000E-02};
constexpr double kMGH09Y[] = {1.957000E-01, 1.947000E-01, 1.735000E-01, 1.600000E-01,
                              8.440000E-02, 6.270000E-02, 4.560000E-02, 3.420000E-02,
                              3.230000E-02, 2.350000E-02, 2.460000E-02};

// BoxBOD: x, y
constexpr double kBoxBODX[] = {1, 2, 3, 5, 7, 10};
constexpr double kBoxBODY[] = {109, 149, 149, 191, 213, 224};

// A workbench only to compile equations with.
struct Compiler {
  Compiler() : console(backend), wb(console) {
    wb.ui.Initialise();
    wb.SuppressDataWarnings = true;
  }
  // Turns a formula and its starting values into the input of a fit: compiles the text in the
  // session, then gathers the code, the constants and the numbering of the slopes. start may hold
  // at most as many values as there are constants, since its length is not checked against them.
  velmor::FittedEquation Compile(const std::string& text, const std::vector<double>& start) {
    velmor::CompileStoredFormula(wb, velmor::FormulaMode::kUserEquation, text);
    velmor::FittedEquation e;
    e.code = wb.UserEquationCode;
    e.constants = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Gives the constants the formula uses consecutive slope numbers in ascending order and counts
    // them. The decay uses C0 and C1, which get 0 and 1 with a count of 2; Thurber's C0 to C6 get
    // 0 to 6 with a count of 7. The flags describe the formula compiled last, so this has to
    // follow the compile.
    for (int k = 0; k < velmor::kConstants; ++k)
      if (wb.ConstantUsedSaved[static_cast<std::size_t>(k)])
        e.plan.index[static_cast<std::size_t>(k)] = e.plan.count++;
    // Overwrites only the leading constants; the others stay at 1. An empty start leaves all of
    // them at 1.
    for (std::size_t k = 0; k < start.size(); ++k) e.constants[k] = start[k];
    return e;
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  velmor::Session wb;
};

// Both arrays share the one N, so x and y tables of different lengths do not compile. Each point
// gets weight 1, which makes the fit unweighted.
template <std::size_t N>
velmor::CurvePoints Points(const double (&x)[N], const double (&y)[N]) {
  velmor::CurvePoints p;
  p.x.assign(x, x + N);
  p.y.assign(y, y + N);
  p.w.assign(N, 1.0);
  return p;
}

// 8.5 exp(-0.35 x) on 0..10 with a little deterministic noise.
velmor::CurvePoints Decay() {
  velmor::CurvePoints p;
  // A fixed seed gives the same noise, and so the same fitting problem, in every run.
  std::uint32_t seed = 12345;
  for (int i = 0; i < 200; ++i) {
    // Dividing by 199 rather than 200 puts the last point exactly on 10.
    const double x = 10.0 * i / 199.0;
    // A linear congruential step; unsigned arithmetic wraps modulo 2^32, which is well defined.
    seed = seed * 1103515245u + 12345u;
    // Drops the low eight bits, the least random ones of such a generator, and maps the rest to
    // 0..999. A remainder of 0 gives -0.05, 500 gives 0 and 999 gives 0.0499.
    const double noise = (static_cast<double>((seed >> 8) % 1000) / 1000.0 - 0.5) * 0.1;
    p.x.push_back(x);
    p.y.push_back(8.5 * std::exp(-0.35 * x) + noise);
    p.w.push_back(1.0);
  }
  return p;
}

// Shared by the Misra1a and BoxBOD cases, which differ only in data and starts. The minus sign is
// written as a subtraction from 0.
const char* const kExponential = "C0*(1-EXP(0-C1*X))";
const char* const kThurber = "(C0+C1*X+C2*X^2+C3*X^3)/(1+C4*X+C5*X^2+C6*X^3)";
const char* const kMgh09 = "C0*(X^2+X*C1)/(X^2+X*C2+C3)";
const char* const kDecay = "C0*EXP(0-C1*X)";

// Times whole fits. The equation is compiled once before the loop and stays const, so each pass
// starts again from the same constants and not from the previous solution.
void Fit(benchmark::State& state, const char* equation, const velmor::CurvePoints& points,
         const std::vector<double>& start) {
  Compiler c;
  const velmor::FittedEquation e = c.Compile(equation, start);
  // An empty start means that none is given; the constants, all 1 then, are not announced as a
  // start to FitWithStarts.
  const bool given = !start.empty();
  int iterations = 0;
  bool converged = false;
  for (auto _ : state) {
    const velmor::StartedFit f = velmor::FitWithStarts(e, given, points, {});
    iterations = f.fit.iterations;
    converged = f.fit.converged;
    benchmark::DoNotOptimize(f.fit.sse);
  }
  // The counters come from the last pass, which had the same input as the others. They show
  // whether a short time belongs to a fit that converged or to one that gave up.
  state.counters["iterations"] = iterations;
  state.counters["converged"] = converged ? 1 : 0;
}

// The points and the start are built when the benchmark function is called, outside its timed
// loop.
BENCHMARK_CAPTURE(Fit, Misra1a_start1, kExponential, Points(kMisra1aX, kMisra1aY), {500, 1e-4});
BENCHMARK_CAPTURE(Fit, Misra1a_start2, kExponential, Points(kMisra1aX, kMisra1aY), {250, 5e-4});
BENCHMARK_CAPTURE(Fit, Thurber_start1, kThurber, Points(kThurberX, kThurberY),
                  {1000, 1000, 400, 40, 0.7, 0.3, 0.03});
BENCHMARK_CAPTURE(Fit, Thurber_start2, kThurber, Points(kThurberX, kThurberY),
                  {1300, 1500, 500, 75, 1, 0.4, 0.05});
BENCHMARK_CAPTURE(Fit, MGH09_start1, kMgh09, Points(kMGH09X, kMGH09Y), {25, 39, 41.5, 39});
BENCHMARK_CAPTURE(Fit, MGH09_start2, kMgh09, Points(kMGH09X, kMGH09Y), {0.25, 0.39, 0.415, 0.39});
BENCHMARK_CAPTURE(Fit, BoxBOD_start1, kExponential, Points(kBoxBODX, kBoxBODY), {1, 1});
BENCHMARK_CAPTURE(Fit, BoxBOD_start2, kExponential, Points(kBoxBODX, kBoxBODY), {100, 0.75});
BENCHMARK_CAPTURE(Fit, Decay200_start, kDecay, Decay(), {1, 1});
// The empty braces become an empty start vector, so given is false. The data are those of
// Decay200_start, which makes the two times comparable.
BENCHMARK_CAPTURE(Fit, Decay200_multistart, kDecay, Decay(), {});
BENCHMARK_CAPTURE(Fit, Thurber_multistart, kThurber, Points(kThurberX, kThurberY), {});

// One point of Thurber's rational function, plain and with its 7 slopes.
void PlainEvaluation(benchmark::State& state) {
  Compiler c;
  const velmor::FittedEquation e = c.Compile(kThurber, {1288, 1491, 583, 75, 0.97, 0.4, 0.05});
  // EvaluateProgram takes its constants from the session's array here, so the compiled equation's
  // values have to be copied there first.
  for (int k = 0; k < velmor::kConstants; ++k)
    c.wb.UserConstant[static_cast<std::size_t>(k)] = e.constants[static_cast<std::size_t>(k)];
  double x = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::EvaluateProgram(e.code, c.wb.UserConstant, c.wb, x, 0.0));
    // Sweeps x upwards in steps of 0.001 and jumps back to -3 once it reaches 2, about the range
    // of Thurber's data. The denominator stays positive on the way, for example 1 - 2.91 + 3.6 -
    // 1.35 = 0.34 at x = -3.
    x = x < 2.0 ? x + 1e-3 : -3.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainEvaluation);

// Uses the constants and the sweep of PlainEvaluation, so the ratio of the two times is the price
// of the seven slopes. The constants go in straight from the compiled equation, and its plan says
// which of them get a slope.
void JacobianRow(benchmark::State& state) {
  Compiler c;
  const velmor::FittedEquation e = c.Compile(kThurber, {1288, 1491, 583, 75, 0.97, 0.4, 0.05});
  double x = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::EvaluateWithGradient(e.code, e.constants, e.plan, x));
    x = x < 2.0 ? x + 1e-3 : -3.0;
  }
  // One item is one point, as in PlainEvaluation, so the two item rates compare directly.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(JacobianRow);

}  // namespace

BENCHMARK_MAIN();
