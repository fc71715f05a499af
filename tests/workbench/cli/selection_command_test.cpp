// Choosing among ranked fits on the command line: --rank, --distinct,
// --top and --pick, on the common forms and on a search whole or in parts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/fitting/search_file.h"
#include "workbench/state/search_definition.h"

namespace velmor::testing {
namespace {

// Six loads with an extension of about 0.5 mm per newton, so a line through the origin is nearly
// right and extra terms gain little.
constexpr char kSpring[] =
    "# load (N), extension (mm)\nload,extension\n1,0.52\n2,1.01\n3,1.49\n4,2.03\n5,2.48\n"
    "6,3.02\n";

// The equations of a text report, in their order.
std::vector<std::string> Equations(const std::string& report) {
  // A row is a line that starts with #, and its equation is what follows the first two spaces. A
  // line "#1  y = c1  + c2 x" yields "y = c1  + c2 x": the later pair of spaces belongs to the
  // equation and is kept.
  std::vector<std::string> equations;
  for (std::size_t at = report.find("\n#"); at != std::string::npos;
       at = report.find("\n#", at + 1)) {
    const std::size_t start = report.find("  ", at) + 2;
    equations.push_back(report.substr(start, report.find('\n', start) - start));
  }
  return equations;
}

TEST_F(CommandTest, RankingByAnInformationCriterionWeighsTheTerms) {
  WriteFile("spring.csv", kSpring);
  // The workbench's order puts the parabola first, by a hair of StdDev.
  const CommandResult plain = Run({"fit", "spring.csv"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(Equations(plain.out).front(), "y = c1  + c2 x + c3 (x)^2");
  // AICc, BIC and PRESS want a straight line; the load pulls through 0.
  for (const char* criterion : {"aicc", "bic", "press"}) {
    SCOPED_TRACE(criterion);
    const CommandResult r = Run({"fit", "spring.csv", "--rank", criterion, "--top", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> top = Equations(r.out);
    // Stops the test before top[0] is read if the report lists no rows, and shows that --top
    // limits the table to two.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], "y = c1 x");
  }
  const CommandResult r = Run({"fit", "spring.csv", "--rank", "aicc", "--top", "2"});
  EXPECT_EQ(Equations(r.out)[1], "y = c1  + c2 x");
  EXPECT_NE(r.out.find("\nRanked by: AICc in the data's Y\n"), std::string::npos);
  // Worked by hand: the line through 0 leaves a sum of squares of 0.00205275 over 6 points. 6
  // ln(0.00205275 / 6) is -47.882, and one coefficient adds 2 + 2*1*2 / (6 - 1 - 1) = 3, which
  // gives -44.882.
  EXPECT_NE(r.out.find("AICc -44.88201437"), std::string::npos) << r.out;
}

TEST_F(CommandTest, PickChoosesTheRowThatIsSaved) {
  WriteFile("spring.csv", kSpring);
  const CommandResult r =
      Run({"fit", "spring.csv", "--rank", "aicc", "--pick", "2", "--save", "two.X_Y"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Row 2 of the AICc ranking is the line with an intercept, as the test above shows, so --pick
  // counts rows after ranking. The saved file ends its lines with CR LF.
  EXPECT_NE(ReadFile("two.X_Y").find("y = c1  + c2 x\r\n"), std::string::npos);
  // One more than the 18 rows of the table. A pick out of range is an error of the command line,
  // status 1, and is not moved to the last row.
  const CommandResult beyond = Run({"fit", "spring.csv", "--pick", "19"});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_EQ(beyond.err, "velmor fit: --pick 19: the table has 18 rows (see velmor fit --help)\n");
}

TEST_F(CommandTest, SelectionOptionsSayWhatTheyTake) {
  WriteFile("spring.csv", kSpring);
  // Two cases give an option a value it does not take, and two give a selection option to a kind
  // of fit that has no table to choose from.
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"fit", "spring.csv", "--rank", "aic"},
       "velmor fit: --rank is stddev, aicc, bic, adjr2 or press, not \"aic\" (see velmor fit "
       "--help)\n"},
      {{"fit", "spring.csv", "--top", "0"},
       "velmor fit: --top is a whole number from 1, not \"0\" (see velmor fit --help)\n"},
      {{"fit", "spring.csv", "--spline", "natural", "--rank", "bic"},
       "velmor fit: --rank belongs to --forms and --search (see velmor fit --help)\n"},
      {{"fit", "spring.csv", "--equation", "Y = C0*X", "--distinct"},
       "velmor fit: --distinct belongs to --forms and --search (see velmor fit --help)\n"},
  };
  for (const auto& c : cases) {
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
  }
}

// Gives its tests a data file that follows 1 + 2 ln(x) + 0.5 x with a small ripple, and a search
// definition that can spell the same logarithm in two ways.
class SelectionSearch : public CommandTest {
 protected:
  SelectionSearch() {
    std::string csv = "x,y\n";
    for (int k = 1; k <= 15; ++k) {
      // x runs from 0.3 to 4.5. It must stay above 0 for the logarithm to be finite.
      const double x = 0.3 * k;
      csv += std::to_string(x) + "," +
             std::to_string(1.0 + 2.0 * std::log(x) + 0.5 * x + 0.05 * std::sin(3.0 * k)) + "\n";
    }
    WriteFile("data.csv", csv);
    // x, ln(x) and ln(1/x): c ln(x) and -c ln(1/x) are one equation.
    SearchDefinition wide;
    // Switches off the X transforms a new definition starts with, so that the three set on the
    // next line are the ones searched.
    wide.XtranActive = {};
    wide.XtranActive[1] = wide.XtranActive[3] = wide.XtranActive[6] = true;
    WriteFile("wide.ESD", SearchFileText(wide, false));
  }
};

TEST_F(SelectionSearch, DistinctDropsTheSpellingsOfOneEquation) {
  // This run without --distinct is the baseline: it proves that both spellings reach the table, so
  // the absence of one later is due to the option.
  const CommandResult all = Run({"fit", "data.csv", "--search", "wide.ESD", "--rank", "aicc"});
  ASSERT_EQ(all.status, 0) << all.err;
  const std::vector<std::string> every = Equations(all.out);
  const auto has = [](const std::vector<std::string>& list, const std::string& e) {
    return std::find(list.begin(), list.end(), e) != list.end();
  };
  EXPECT_TRUE(has(every, "y = c1  + c2 x + c3 ln(x)"));
  EXPECT_TRUE(has(every, "y = c1  + c2 x + c3 ln(1/x)"));
  const CommandResult distinct =
      Run({"fit", "data.csv", "--search", "wide.ESD", "--rank", "aicc", "--distinct"});
  ASSERT_EQ(distinct.status, 0) << distinct.err;
  const std::vector<std::string> kept = Equations(distinct.out);
  // The earlier spelling, fitted first, stays.
  EXPECT_TRUE(has(kept, "y = c1  + c2 x + c3 ln(x)"));
  // Since ln(1/x) = -ln(x), this fit gives the same fitted values with the sign of c3 turned
  // round.
  EXPECT_FALSE(has(kept, "y = c1  + c2 x + c3 ln(1/x)"));
  EXPECT_LT(kept.size(), every.size());
  // The number reported must equal the difference in length between the two tables, so a dropped
  // row cannot go uncounted.
  EXPECT_NE(distinct.out.find("\nDistinct: " + std::to_string(every.size() - kept.size()) +
                              " rows dropped, whose fitted values are those of a better row\n"),
            std::string::npos);
}

TEST_F(SelectionSearch, PartsRankedByACriterionMergeIntoTheWholeTable) {
  const CommandResult whole =
      Run({"fit", "data.csv", "--search", "wide.ESD", "--rank", "bic", "--format", "json"});
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::vector<std::string> merge = {"merge", "--format", "json"};
  for (int k = 1; k <= 3; ++k) {
    const std::string part = "part" + std::to_string(k) + ".json";
    // Part k also runs on k threads, so the comparison below would show a result that depended on
    // the number of threads as well as one that depended on the division.
    const CommandResult r =
        Run({"search", "data.csv", "wide.ESD", "--part", std::to_string(k) + "/3", "--out", part,
             "--rank", "bic", "--threads", std::to_string(k)});
    ASSERT_EQ(r.status, 0) << r.err;
    merge.push_back(part);
  }
  // The merged JSON must equal the undivided search's output byte for byte, including the order of
  // the rows.
  EXPECT_EQ(Run(merge).out, whole.out);
  // Extends the same merge command, so the parts are still the ones ranked by bic. The criterion
  // is settled when the parts are searched, and merge refuses a different one instead of sorting
  // again.
  merge.push_back("--rank");
  merge.push_back("aicc");
  const CommandResult other = Run(merge);
  EXPECT_EQ(other.status, 1);
  EXPECT_EQ(other.err,
            "velmor merge: the parts are ranked by bic; run velmor search --rank aicc for a "
            "table ranked by aicc (see velmor merge --help)\n");
}

}  // namespace
}  // namespace velmor::testing
