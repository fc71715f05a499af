// The command line fits tables of any size: a million points through the
// common forms, a user equation and a spline, every point taking part (the
// interactive workbench keeps its 200).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli_fixture.h"

namespace velmor::testing {
namespace {

constexpr int kPoints = 1000000;

class MillionPoints : public CommandTest {
 protected:
  MillionPoints() {
    // y = 2 + 3x, and +-0.01 on every other point, so that a fit of part of
    // the points would give other figures.
    std::string csv = "x,y\n";
    csv.reserve(static_cast<std::size_t>(kPoints) * 24);
    for (int k = 1; k <= kPoints; ++k) {
      char row[64];
      const double x = k / 1000.0;
      std::snprintf(row, sizeof row, "%.17g,%.17g\n", x, 2.0 + 3.0 * x + (k % 2 ? 0.01 : -0.01));
      csv += row;
    }
    WriteFile("million.csv", csv);
  }

  // The number after `name` in the block of the report that starts at
  // `from`.
  static double After(const std::string& report, std::size_t from, const std::string& name) {
    const std::size_t at = report.find(name, from);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? 0.0 : std::strtod(report.c_str() + at + name.size(), nullptr);
  }
};

TEST_F(MillionPoints, EveryMethodFitsEveryPoint) {
  struct Case {
    std::vector<std::string> words;
    const char* block;  // where the fit's figures start
    const char* counts;
    const char* c1;  // the intercept's name, empty for the spline
    const char* c2;
  };
  const Case cases[] = {
      {{"fit", "million.csv"}, "Straight Line, total error", "n 1000000  p 2 ", "c1 = ", "c2 = "},
      {{"fit", "million.csv", "--equation", "Y = C0 + C1*X", "--start", "C0=1,C1=1"},
       "#1  Y = C0 + C1*X",
       "n 1000000  p 2 ",
       "C0 = ",
       "C1 = "},
      {{"fit", "million.csv", "--spline", "natural"},
       "#1  Spline Curve",
       "n 1000000  p 1000000 ",
       "",
       ""},
      {{"fit", "million.csv", "--spline", "lines"},
       "#1  Spline Curve",
       "n 1000000  p 1000000 ",
       "",
       ""},
  };
  for (const Case& c : cases) {
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, 0) << c.words.back() << ": " << r.err;
    EXPECT_NE(r.out.find("(1000000 points;"), std::string::npos) << c.words.back();
    const std::size_t block = r.out.find(c.block);
    ASSERT_NE(block, std::string::npos) << c.words.back() << "\n" << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find(c.counts, block), std::string::npos) << r.out.substr(block, 400);
    if (*c.c1 != '\0') {
      EXPECT_NEAR(After(r.out, block, c.c1), 2.0, 1e-4) << r.out.substr(block, 400);
      EXPECT_NEAR(After(r.out, block, c.c2), 3.0, 1e-6) << r.out.substr(block, 400);
    }
  }
}

TEST_F(MillionPoints, ConvertWritesEveryPointToCsvButADataFileHoldsItsTwoHundred) {
  CommandResult r = Run({"convert", "million.csv", "copy.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string copy = ReadFile("copy.csv");
  EXPECT_NE(copy.find("\n1000,3001.99\n"), std::string::npos) << copy.substr(copy.size() - 100);
  r = Run({"convert", "million.csv", "copy.X_Y"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "velmor: million.csv: more than 200 points (a data file holds 200)\n");
  EXPECT_EQ(ReadFile("copy.X_Y"), "");
}

}  // namespace
}  // namespace velmor::testing
