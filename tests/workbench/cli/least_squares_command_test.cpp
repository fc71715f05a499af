// The least-squares fit of a user equation as a user runs it: the NIST
// StRD non-linear sets against their certified values, weights, derived
// quantities, the honest ending and the command line's equation rules.
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "workbench/cli/equation_text_rules.h"

namespace velmor::testing {
namespace {

using Json = nlohmann::json;

// Runs the fit command on user equations and compares its JSON or text report with answers
// obtained independently: certified values read from data files, a direct solution of the normal
// equations, hand-worked error formulas and curves with known constants. The helpers turn
// reference data into CSV input and start values, and the tests pass these through Run and judge
// the parsed output by relative or absolute tolerances. Refused command lines are held as their
// words, exit status and complete error text. The last tests check how equation text is rewritten,
// refused and limited in length before a fit.
struct Refusal {
  std::vector<std::string> words;
  int status;
  std::string err;
};

// Entry k of the four vectors belongs to the same constant, the one the fitted equation calls Ck.
// The start values stay text because they are pasted into the --start option, while the certified
// numbers are parsed for comparison.
struct NistSet {
  std::string csv;  // "x,y" and the data
  std::vector<std::string> start1, start2;
  std::vector<double> certified, standard_deviation;
  double rss = 0.0;
};

// Reads line by line in two phases: constants and the residual sum come from the heading, and
// after the data heading each line is taken as a point. A file that cannot be opened records a
// failure but still returns a set without constants, so the caller has to check for that.
NistSet ReadNist(const std::string& name) {
  std::ifstream in(std::string(VELMOR_TEST_DATA) + "/nist/" + name);
  EXPECT_TRUE(in) << name;
  NistSet set;
  set.csv = "x,y\n";
  std::string line;
  bool data = false;
  // Captures four fields after the equals sign: first start, second start, certified value,
  // standard deviation. A line "b2 = 1 2 3.5 0.1" gives 1, 2, 3.5 and 0.1; the number after b is
  // not captured, so the order of the lines decides the index.
  const std::regex constant(R"(^\s*b\d+\s*=\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+))");
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch m;
    // Tested first because the flag is never cleared: once the data begin, no later line is
    // searched for constants.
    if (data) {
      std::istringstream fields(line);
      std::string y, x;
      // The file lists y before x, so the two are swapped to match the "x,y" header. A line with
      // fewer than two fields, such as a blank one, adds nothing.
      if (fields >> y >> x) set.csv += x + "," + y + "\n";
    } else if (line.rfind("Data:", 0) == 0 && line.find(" y ") != std::string::npos) {
      // The heading line itself holds no point; reading starts with the line after it.
      data = true;
    } else if (std::regex_search(line, m, constant)) {
      set.start1.push_back(m[1]);
      set.start2.push_back(m[2]);
      set.certified.push_back(std::stod(m[3]));
      set.standard_deviation.push_back(std::stod(m[4]));
    } else if (line.find("Residual Sum of Squares:") != std::string::npos) {
      set.rss = std::stod(line.substr(line.find(':') + 1));
    }
  }
  return set;
}

// Joins the values into the form --start takes, numbering from C0: {"2", "0.5"} becomes
// "C0=2,C1=0.5". An empty list gives an empty text.
std::string StartText(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k)
    text += (k ? "," : "") + std::string("C") + std::to_string(k) + "=" + values[k];
  return text;
}

// The error is measured against the second argument, so the reference value goes there and must
// not be 0. With a = 12.0012 and b = 12 the result is about 1e-4. A NaN result makes EXPECT_LT
// fail rather than pass.
double Relative(double a, double b) {
  return std::fabs(a - b) / std::fabs(b);
}

// Each of the four sets is fitted three times from one data file: without a start, then from the
// first and the second start of its reference file.
TEST_F(CommandTest, NistNonLinearSetsReachTheirCertifiedValues) {
  const struct {
    const char* file;
    const char* equation;
  } sets[] = {
      {"Misra1a.dat", "C0*(1-EXP(-C1*X))"},
      {"Thurber.dat", "(C0+C1*X+C2*X^2+C3*X^3)/(1+C4*X+C5*X^2+C6*X^3)"},
      {"MGH09.dat", "C0*(X^2+X*C1)/(X^2+X*C2+C3)"},
      {"BoxBOD.dat", "C0*(1-EXP(-C1*X))"},
  };
  for (const auto& s : sets) {
    const NistSet set = ReadNist(s.file);
    // Stops here when the reference file gave no constants, for instance because it could not be
    // opened.
    ASSERT_FALSE(set.certified.empty()) << s.file;
    WriteFile("data.csv", set.csv);
    // From both certified starts: 6 digits of every constant and of the
    // residual sum of squares, 4 of the standard errors. Without a start
    // (the multi-start): 4 digits of every constant.
    for (int start = 0; start <= 2; ++start) {
      SCOPED_TRACE(std::string(s.file) + " start " + std::to_string(start));
      std::vector<std::string> words = {"fit",      "data.csv", "--equation",
                                        s.equation, "--format", "json"};
      // Pass 0 leaves out --start altogether, which is what makes the program search for a start
      // by itself.
      if (start > 0) {
        words.push_back("--start");
        words.push_back(StartText(start == 1 ? set.start1 : set.start2));
      }
      const CommandResult r = Run(words);
      ASSERT_EQ(r.status, 0) << r.err;
      const Json json = Json::parse(r.out);
      EXPECT_EQ(json["converged"], true);
      const Json& fit = json["fits"][0];
      const Json& c = fit["coefficients"];
      // Must hold before the loop below, which uses one index for the reported coefficients and
      // for the certified vectors.
      ASSERT_EQ(c.size(), set.certified.size());
      const double digits = start == 0 ? 1e-4 : 1e-6;
      for (std::size_t k = 0; k < c.size(); ++k) {
        EXPECT_LT(Relative(c[k]["value"], set.certified[k]), digits) << c[k]["name"];
        // Standard errors and the residual sum are compared only for the runs from a given start;
        // the search without one is held to the constants alone.
        if (start > 0) {
          EXPECT_LT(Relative(c[k]["standardError"], set.standard_deviation[k]), 1e-4)
              << c[k]["name"];
        }
      }
      if (start > 0) {
        EXPECT_LT(Relative(fit["added"]["SSE"], set.rss), 1e-6);
      }
    }
  }
}

// The exact weighted least-squares answer of a parabola, with its
// standard errors, from the normal equations in long double.
struct Parabola {
  // c[i] is the factor of x^i, the same order as C0, C1 and C2 in the fitted equation; se follows
  // the same index.
  std::array<double, 3> c{};
  std::array<double, 3> se{};
};

// Each point is {x, y, weight}. The result needs more than three points of nonzero weight, since
// the residual variance divides by n - 3, and at least three different x among them, or a pivot
// becomes 0.
Parabola ExactWeightedParabola(const std::vector<std::array<double, 3>>& points) {
  // Columns 0 to 2 collect the normal matrix, the sums of w*x^i*x^j; column 3 collects the
  // right-hand side, the sums of w*x^i*y.
  long double a[3][4] = {};
  int n = 0;
  for (const auto& p : points) {
    // Skipping here keeps the point out of n; its terms in the sums would be 0 anyway, but
    // counting it would shrink the residual variance.
    if (p[2] == 0.0) continue;
    ++n;
    // The cast comes before the product so that x squared is formed in long double instead of
    // being rounded to double first.
    const long double f[3] = {1.0L, p[0], static_cast<long double>(p[0]) * p[0]};
    for (int i = 0; i < 3; ++i) {
      // A point with x = 2 and weight 3 has f = {1, 2, 4} and adds 3*2*4 = 24 to a[1][2].
      for (int j = 0; j < 3; ++j) a[i][j] += p[2] * f[i] * f[j];
      a[i][3] += p[2] * f[i] * p[1];
    }
  }
  // The inverse of the normal matrix by Gauss-Jordan, beside the solution.
  long double m[3][7] = {};
  // Each row is laid out as three matrix columns, the right-hand side in column 3 and the identity
  // in columns 4 to 6. Reducing the first three columns to the identity leaves the solution in
  // column 3 and the inverse in columns 4 to 6.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) m[i][j] = a[i][j];
    m[i][4 + i] = 1.0L;
  }
  // Rows are not exchanged: with positive weights and three different x the matrix is positive
  // definite, so the pivots stay above 0.
  for (int i = 0; i < 3; ++i) {
    // Copied before the division, because the loop overwrites m[i][i] with 1 on its way and later
    // columns still need the old value.
    const long double pivot = m[i][i];
    for (int j = 0; j < 7; ++j) m[i][j] /= pivot;
    for (int r = 0; r < 3; ++r) {
      if (r == i) continue;
      // Taken as a copy for the same reason: the subtraction turns m[r][i] into 0 before the
      // remaining columns are done.
      const long double f = m[r][i];
      for (int j = 0; j < 7; ++j) m[r][j] -= f * m[i][j];
    }
  }
  Parabola out;
  long double sse = 0.0L;
  for (int i = 0; i < 3; ++i) out.c[static_cast<std::size_t>(i)] = static_cast<double>(m[i][3]);
  // Needs the finished solution in column 3, hence a second pass over the points. Those of weight
  // 0 add nothing here, so they need no skipping.
  for (const auto& p : points) {
    const long double r = p[1] - (m[0][3] + m[1][3] * p[0] + m[2][3] * p[0] * p[0]);
    sse += p[2] * r * r;
  }
  // Three constants were estimated, so 12 points leave 9 degrees of freedom. Each standard error
  // is then the root of this variance times the matching diagonal element of the inverse.
  const long double s2 = sse / (n - 3);
  for (int i = 0; i < 3; ++i)
    out.se[static_cast<std::size_t>(i)] = static_cast<double>(std::sqrt(s2 * m[i][4 + i]));
  return out;
}

// Seventeen significant digits bring each double back unchanged when the file is read, so the
// command fits the very numbers used for the exact answer. Three such numbers of at most 24
// characters, with separators and the end mark, fit in the 96 bytes.
std::string Csv(const std::vector<std::array<double, 3>>& points) {
  std::string csv = "x,y,w\n";
  for (const auto& p : points) {
    char row[96];
    std::snprintf(row, sizeof row, "%.17g,%.17g,%.17g\n", p[0], p[1], p[2]);
    csv += row;
  }
  return csv;
}

TEST_F(CommandTest, WeightedFitsAreTheExactWeightedLeastSquaresAnswer) {
  std::vector<std::array<double, 3>> points;
  for (int k = 0; k < 12; ++k) {
    const double x = 0.5 * k;
    // A sine stands in for random noise, so the data and the expected answer are the same in each
    // run.
    const double noise = std::sin(7.0 * k) * 0.3;
    // The weights cycle through 1, 2, 3, 4, which makes a fit that ignored them give different
    // constants.
    points.push_back({x, 2.0 - 1.5 * x + 0.25 * x * x + noise, 1.0 + (k % 4)});
  }
  // Computed once from the 12 points and used for both data sets, since the added point must
  // change nothing.
  const Parabola exact = ExactWeightedParabola(points);
  // A point of weight 0 far off the curve takes no part, and n leaves it out.
  std::vector<std::array<double, 3>> with_outlier = points;
  with_outlier.push_back({2.25, 500.0, 0.0});
  for (const auto* data : {&points, &with_outlier}) {
    SCOPED_TRACE(data->size());
    WriteFile("w.csv", Csv(*data));
    const CommandResult r = Run(
        {"fit", "w.csv", "--columns", "x,y,w", "--equation", "C0+C1*X+C2*X^2", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json fit = Json::parse(r.out)["fits"][0];
    // Stays 12 for the file with 13 rows; counting the outlier would alter the residual variance
    // and with it the standard errors.
    EXPECT_EQ(fit["added"]["n"], 12);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_LT(Relative(fit["coefficients"][k]["value"], exact.c[k]), 1e-9) << k;
      EXPECT_LT(Relative(fit["coefficients"][k]["standardError"], exact.se[k]), 1e-7) << k;
    }
  }
  // With the weights as 1/sigma^2 of known errors the covariance is not
  // scaled by the residual variance.
  WriteFile("w.csv", Csv(points));
  const CommandResult scaled = Run(
      {"fit", "w.csv", "--columns", "x,y,w", "--equation", "C0+C1*X+C2*X^2", "--format", "json"});
  const CommandResult absolute = Run({"fit", "w.csv", "--columns", "x,y,w", "--equation",
                                      "C0+C1*X+C2*X^2", "--absolute-sigma", "--format", "json"});
  ASSERT_EQ(absolute.status, 0) << absolute.err;
  const Json a = Json::parse(absolute.out)["fits"][0];
  const Json s = Json::parse(scaled.out)["fits"][0];
  const double residual_sd = s["added"]["residualSD"];
  // The scaled error is the absolute one times the residual standard deviation: 0.5 with a
  // deviation of 0.2 would give 0.1. Multiplying the absolute errors by it must therefore return
  // the scaled ones.
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_LT(Relative(static_cast<double>(a["coefficients"][k]["standardError"]) * residual_sd,
                       s["coefficients"][k]["standardError"]),
              1e-9);
}

TEST_F(CommandTest, SigmaColumnsAreWeightsOfOneOverSigmaSquared) {
  // The same fit from measurement uncertainties and from their weights.
  std::string sigma = "t,y,s\n", weight = "t,y,w\n";
  // The uncertainty grows from 0.05 at t = 0 to 0.34 at t = 8.7, so weighting has a visible effect
  // on the constants.
  for (int k = 0; k < 30; ++k) {
    const double t = 0.3 * k;
    const double s = 0.05 + 0.01 * k;
    char row[96];
    // The text of t and y is shared by both files, so they can differ only in their third column.
    std::snprintf(row, sizeof row, "%.17g,%.17g,", t,
                  5.0 * std::exp(-0.4 * t) + s * std::sin(5.0 * k));
    sigma += row + std::to_string(s) + "\n";
    char w[40];
    // The weight is computed from sigma as to_string prints it, with six decimals, because that
    // rounded text is what the other file holds. The first sigma, 0.050000, gives 1/0.05^2 = 400.
    // Using the unrounded s could put a difference between the files that the fit did not cause.
    std::snprintf(w, sizeof w, "%.17g\n",
                  1.0 / (std::stod(std::to_string(s)) * std::stod(std::to_string(s))));
    weight += row + std::string(w);
  }
  WriteFile("sigma.csv", sigma);
  WriteFile("weight.csv", weight);
  const CommandResult a = Run({"fit", "sigma.csv", "--columns", "t,y", "--sigma", "s", "--equation",
                               "C0*EXP(-C1*X)", "--format", "json"});
  const CommandResult b = Run({"fit", "weight.csv", "--columns", "t,y", "--weights", "w",
                               "--equation", "C0*EXP(-C1*X)", "--format", "json"});
  // A control run: were the weights ignored everywhere, the first two fits would still agree with
  // each other, and only the difference from this one would show it.
  const CommandResult c = Run({"fit", "weight.csv", "--columns", "t,y", "--unweighted",
                               "--equation", "C0*EXP(-C1*X)", "--format", "json"});
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  ASSERT_EQ(c.status, 0) << c.err;
  const Json fa = Json::parse(a.out)["fits"][0], fb = Json::parse(b.out)["fits"][0],
             fc = Json::parse(c.out)["fits"][0];
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_LT(Relative(fa["coefficients"][k]["value"], fb["coefficients"][k]["value"]), 1e-12);
    EXPECT_LT(
        Relative(fa["coefficients"][k]["standardError"], fb["coefficients"][k]["standardError"]),
        1e-10);
    // Unweighted, the noisier late points count as much as the early ones.
    EXPECT_GT(Relative(fa["coefficients"][k]["value"], fc["coefficients"][k]["value"]), 1e-6);
  }
}

// The expected errors follow from the gradient g of each expression: the variance is g0^2*s0^2 +
// g1^2*s1^2 + 2*g0*g1*rho*s0*s1.
TEST_F(CommandTest, DerivedQuantitiesCarryTheirDeltaMethodErrors) {
  // A straight line: the sum and the ratio of its constants, worked by hand
  // from the reported standard errors and correlation.
  WriteFile("line.csv", "x,y\n1,3.1\n2,4.9\n3,7.2\n4,8.8\n5,11.1\n6,12.9\n");
  const CommandResult r =
      Run({"fit", "line.csv", "--equation", "C0*X+C1", "--derive", "SUM=C0+C1", "--derive",
           "RATIO = C0/C1", "--derive", "HALF=LN(2)/C0", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json fit = Json::parse(r.out)["fits"][0];
  const double c0 = fit["coefficients"][0]["value"];
  const double c1 = fit["coefficients"][1]["value"];
  const double s0 = fit["coefficients"][0]["standardError"];
  const double s1 = fit["coefficients"][1]["standardError"];
  const double rho = fit["correlation"][0][1];
  // Guards the fixed indices below; the derived quantities are expected in the order in which
  // their --derive options were given.
  ASSERT_EQ(fit["derived"].size(), 3u);
  const Json& sum = fit["derived"][0];
  EXPECT_EQ(sum["name"], "SUM");
  EXPECT_NEAR(sum["value"], c0 + c1, 1e-12);
  // Both derivatives of C0+C1 are 1, which leaves the two variances and the correlation term.
  EXPECT_NEAR(sum["standardError"], std::sqrt(s0 * s0 + s1 * s1 + 2 * rho * s0 * s1), 1e-12);
  const Json& ratio = fit["derived"][1];
  // The option was typed with blanks around the equals sign, and they do not become part of the
  // name.
  EXPECT_EQ(ratio["name"], "RATIO");
  // The derivatives of C0/C1 by C0 and by C1. The second is negative for the positive constants of
  // this line, so the sign of the correlation term matters.
  const double g0 = 1.0 / c1;
  const double g1 = -c0 / (c1 * c1);
  EXPECT_NEAR(ratio["value"], c0 / c1, 1e-12);
  EXPECT_NEAR(ratio["standardError"],
              std::sqrt(g0 * g0 * s0 * s0 + g1 * g1 * s1 * s1 + 2 * g0 * g1 * rho * s0 * s1),
              1e-12);
  const Json& half = fit["derived"][2];
  // C0 is the only constant in this expression, so its error is just |d(LN(2)/C0)/dC0| * s0,
  // without a correlation term.
  EXPECT_NEAR(half["standardError"], std::log(2.0) / (c0 * c0) * s0, 1e-12);
  // 95 % interval by Student's t with n - p = 4 degrees of freedom.
  EXPECT_NEAR(half["upper95"],
              static_cast<double>(half["value"]) + 2.776445105 * s0 * std::log(2.0) / (c0 * c0),
              1e-8);

  // Three ways to be refused: an expression without a name, an expression that uses X, and a
  // fitting method that does not go with --derive.
  const Refusal bad[] = {
      {{"fit", "line.csv", "--equation", "C0*X+C1", "--derive", "C0+C1"},
       1,
       "velmor fit: --derive is NAME=EXPRESSION (NAME a letter, then letters, digits or _), not "
       "\"C0+C1\" (see velmor fit --help)\n"},
      {{"fit", "line.csv", "--equation", "C0*X+C1", "--derive", "AT=C0*X"},
       1,
       "velmor fit: --derive AT: an expression of the constants uses no X (see velmor fit "
       "--help)\n"},
      {{"fit", "line.csv", "--equation", "C0*X+C1", "--method", "pattern", "--derive", "S=C0"},
       1,
       "velmor fit: --derive belongs to --method lm (see velmor fit --help)\n"},
  };
  for (const Refusal& c : bad) {
    const CommandResult b = Run(c.words);
    EXPECT_EQ(b.status, c.status);
    EXPECT_EQ(b.err, c.err);
  }
}

TEST_F(CommandTest, AFitThatDoesNotConvergeEndsWithStatusThree) {
  WriteFile("line.csv", "x,y\n1,3\n2,5\n3,7\n4,9\n");
  // The logarithm of a negative number at every point: no start computes.
  CommandResult r = Run({"fit", "line.csv", "--equation", "C0*LN(X-10)"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err,
            "velmor: line.csv: did not converge: the equation cannot be computed at every point "
            "from the start values\n");
  // The report still goes to standard output, so it has to carry the warning itself for a reader
  // who sees neither the status nor the error text.
  EXPECT_NE(r.out.find("\nConverged: NO, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("not a result"), std::string::npos) << r.out;
  // A fit that converges ends with 0 and says so in the JSON.
  r = Run({"fit", "line.csv", "--equation", "C0*X+C1", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Json::parse(r.out)["converged"], true);
}

TEST_F(CommandTest, DecayDataFitWithAndWithoutAStart) {
  std::string csv = "t,y\n";
  for (int k = 0; k < 40; ++k) {
    const double t = 0.25 * k;
    char row[64];
    std::snprintf(row, sizeof row, "%.17g,%.17g\n", t,
                  12.0 * std::exp(-0.7 * t) + 0.01 * std::sin(3.0 * k));
    csv += row;
  }
  WriteFile("decay.csv", csv);
  std::string first;
  // The empty entry stands for a run without --start; both runs have to arrive at the same
  // constants.
  for (const char* start : {"", "C0=1,C1=1"}) {
    SCOPED_TRACE(start);
    // The leading "Y =" is accepted as part of the typed equation.
    std::vector<std::string> words = {"fit", "decay.csv", "--equation", "Y = C0*EXP(-C1*X)"};
    if (*start != 0) {
      words.push_back("--start");
      words.push_back(start);
    }
    const CommandResult r = Run(words);
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(C0 = (\S+))")));
    // The tolerances leave room for the added sine of amplitude 0.01, which shifts the best
    // constants slightly from 12 and 0.7.
    EXPECT_NEAR(std::stod(m[1]), 12.0, 0.05);
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(C1 = (\S+))")));
    EXPECT_NEAR(std::stod(m[1]), 0.7, 0.01);
    // The sign before C1 is written for the workbench as (0-C1).
    EXPECT_NE(r.out.find("#1  Y = C0*EXP((0-C1)*X)\n"), std::string::npos) << r.out;
  }
}

TEST_F(CommandTest, ABellCurveWithoutAStartFindsItsPeak) {
  // A narrow peak away from the origin: the default start (every constant
  // 1) is far from it, the multi-start must find it; "-(...)^2" is the
  // negated square.
  std::string csv = "x,y\n";
  // 101 points from x = 0 to 20 around a peak at 12.5, with a ripple of 0.3 on a base of 3.
  for (int k = 0; k <= 100; ++k) {
    const double x = 0.2 * k;
    const double u = (x - 12.5) / 1.8;
    char row[64];
    std::snprintf(row, sizeof row, "%.17g,%.17g\n", x,
                  40.0 * std::exp(-u * u) + 3.0 + 0.3 * std::sin(11.0 * k));
    csv += row;
  }
  WriteFile("peak.csv", csv);
  const CommandResult r =
      Run({"fit", "peak.csv", "--equation", "C0*EXP(-((X-C1)/C2)^2)+C3", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json json = Json::parse(r.out);
  // Shows that the result came from the multi-start, so that a good fit reached some other way
  // would not pass.
  EXPECT_NE(std::string(json["start"]).find("of the multi-start"), std::string::npos);
  const Json& c = json["fits"][0]["coefficients"];
  EXPECT_NEAR(c[0]["value"], 40.0, 0.3);
  EXPECT_NEAR(c[1]["value"], 12.5, 0.02);
  // C2 enters the equation squared, so -1.8 describes the same curve as 1.8 and either sign is a
  // correct answer.
  EXPECT_NEAR(std::fabs(static_cast<double>(c[2]["value"])), 1.8, 0.02);
  EXPECT_NEAR(c[3]["value"], 3.0, 0.1);
}

// On success the stored text is checked, on refusal the problem. Positions in the problems count
// from 1 in the text as typed: in "C0 X" the X stands at position 4.
TEST(CommandLineEquation, SignsAndMalformedTextsAndTheLengthLimit) {
  // A minus before a name, bracket or function becomes a subtraction from 0 in brackets, and a
  // power is taken in first: -X^2 turns into (0-X^2), not (0-X)^2. A minus before a plain number
  // is kept, as in X*-2, except after a function name, where "SIN -2" gains brackets. A plus sign
  // that stands as a sign is dropped.
  const struct {
    const char* typed;
    bool ok;
    const char* result;  // the stored text, or the problem
  } cases[] = {
      {"C0*X+C1", true, "C0*X+C1"},
      {"EXP(-C1*X)", true, "EXP((0-C1)*X)"},
      {"-C0*X", true, "(0-C0)*X"},
      {"-X^2", true, "(0-X^2)"},
      {"EXP(-((X-C1)/C2)^2)", true, "EXP((0-((X-C1)/C2)^2))"},
      {"2^-X^2", true, "2^(0-X^2)"},
      {"-2^2*X", true, "-2^2*X"},
      {"2^-X", true, "2^(0-X)"},
      {"C0*-(X+1)", true, "C0*(0-(X+1))"},
      {"X/-C1", true, "X/(0-C1)"},
      {"-SIN(X)", true, "(0-SIN(X))"},
      {"SIN -2", true, "SIN(-2)"},
      {"+C0*X", true, "C0*X"},
      {"X*-2", true, "X*-2"},
      {"2.1E-3*X+C0", true, "2.1E-3*X+C0"},
      {"x**2*c0", true, "x**2*c0"},
      {"C0 X", false, "an operator is missing before \"X\" at position 4"},
      {"C0*X+", false, "the equation ends with the operator \"+\" at position 5"},
      {"C0*(X+1", false, "the bracket at position 4 is not closed"},
      {"C0*X)", false, "a closing bracket without its opening at position 5"},
      {"C0*()", false, "empty brackets at position 4"},
      {"(C0*X=2)", false,
       "an \"=\" inside the equation at position 6 (the equation is what follows \"Y =\")"},
      {"*C0", false, "an operand is missing before \"*\" at position 1"},
      {"2^SIN(X)*C0", false,
       "a function after \"^\" or another function needs brackets around it, as in "
       "\"^(SIN(X))\" at position 3"},
      // A dropped plus sign leaves the function right after "^".
      {"2^+SIN(X)*C0", false,
       "a function after \"^\" or another function needs brackets around it, as in "
       "\"^(SIN(X))\" at position 4"},
      {"0^+LN+X", false,
       "a function after \"^\" or another function needs brackets around it, as in "
       "\"^(LN(X))\" at position 4"},
      {"C0*LN+X", true, "C0*LN X"},
      {"", false, "the equation is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string stored, problem;
    EXPECT_EQ(cli::CommandLineEquation(c.typed, stored, problem), c.ok);
    EXPECT_EQ(c.ok ? stored : problem, c.result);
  }
  // 160 characters are kept; one more, or a rewriting that makes more, is
  // refused with the limit named.
  std::string text = "C0";
  while (text.size() < 160) text += "+X";
  // Each step adds two characters to the two of "C0", so the text ends at exactly 160.
  text.resize(160);
  std::string stored, problem;
  // The last X is replaced by 1, which keeps the length at the limit and the equation well formed.
  EXPECT_TRUE(cli::CommandLineEquation(text.substr(0, 159) + "1", stored, problem)) << problem;
  EXPECT_FALSE(cli::CommandLineEquation(text + "1", stored, problem));
  EXPECT_EQ(problem, "the equation is 161 characters long; the workbench keeps at most 160");
  // The typed text is exactly 160 characters long, but writing the leading minus as (0-...) adds
  // three, and the limit applies to the rewritten 163.
  EXPECT_FALSE(cli::CommandLineEquation("-C0" + text.substr(3), stored, problem));
  EXPECT_EQ(problem,
            "the equation is 163 characters long as the workbench writes it; the workbench keeps "
            "at most 160");
}

TEST_F(CommandTest, ALongEquationIsRefusedBeforeItCanBeSaved) {
  WriteFile("line.csv", "x,y\n1,3\n2,5\n3,7\n4,9\n");
  // Grows by four characters from four, so the loop ends at 164, a well-formed equation whose one
  // fault is its length.
  std::string text = "C0*X";
  while (text.size() <= 160) text += "+0*X";
  const CommandResult r = Run({"fit", "line.csv", "--equation", text, "--save", "out.X_Y"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("the workbench keeps at most 160"), std::string::npos) << r.err;
  // The refusal has to come before --save takes effect, so no data file with an equation too long
  // for the workbench is left behind.
  EXPECT_EQ(ReadFile("out.X_Y"), "");
}

}  // namespace
}  // namespace velmor::testing
