// The NIST StRD reference regressions through the command line as a user
// runs it: the data as CSV with the response first, the columns chosen by
// name, the JSON report read back, R-squared and the residual standard
// deviation compared with the certified values.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli_fixture.h"

namespace velmor::testing {
namespace {

// "y,x" and the data lines of a NIST StRD file (those after "Data:  y").
std::string NistCsv(const std::string& name) {
  std::ifstream in(std::string(VELMOR_TEST_DATA) + "/nist/" + name);
  EXPECT_TRUE(in) << name;
  std::string csv = "y,x\n", line;
  bool data = false;
  while (std::getline(in, line)) {
    if (line.rfind("Data:", 0) == 0 && line.find(" y ") != std::string::npos) {
      data = true;
      continue;
    }
    std::istringstream fields(line);
    std::string y, x;
    if (data && fields >> y >> x) csv += y + "," + x + "\n";
  }
  return csv;
}

TEST_F(CommandTest, NistReferenceRegressionsMatchTheirCertifiedValues) {
  const struct {
    const char* file;
    const char* form;
    int points;
    double r_squared;
    double residual_sd;
  } cases[] = {
      {"Norris.dat", "Straight Line", 36, 0.999993745883712, 0.884796396144373},
      {"Pontius.dat", "Parabola", 40, 0.999999900178537, 0.205177424076185e-03},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile("data.csv", NistCsv(c.file));
    const CommandResult r = Run({"fit", "data.csv", "--columns", "x,y", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["points"], c.points);
    bool found = false;
    for (const auto& fit : json["fits"]) {
      if (fit["form"] != c.form) continue;
      found = true;
      const double r2 = fit["added"]["R2"];
      const double sd = fit["added"]["residualSD"];
      EXPECT_NEAR(r2, c.r_squared, 1e-13);
      EXPECT_NEAR(sd / c.residual_sd, 1.0, 1e-12);
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace velmor::testing
