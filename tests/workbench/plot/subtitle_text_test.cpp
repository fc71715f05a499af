// The subtitle text of each Math Operation command, computed without the
// plot: no notice, no wait, and the same text whatever subtitle was typed.

#include "workbench/plot/subtitle_text.h"

#include <string>

#include "plot_fixture.h"

namespace velmor::testing {
namespace {

class SubtitleTextTest : public PlotTest {
 protected:
  std::string After(int group, int choice) {
    wb.MenuGroup = group;
    wb.MenuChoice = choice;
    return ResultSubtitleText(wb);
  }
};

TEST_F(SubtitleTextTest, EveryMathCommandAfterAnIntegration) {
  Points({{1, 1}, {2, 4}});
  Quadratic(1, 0, 0, 1);
  wb.IntegrationDone = true;
  wb.NetArea = 12.5;
  // A typed subtitle is the screen's to keep; the text is computed anyway.
  wb.Plot.SubTitleGiven = true;
  wb.Plot.SubTitle = "my own";
  const struct {
    int group, choice;
    const char* text;
  } cases[] = {
      {'M', 'C', "( y = c1  + c2 x + c3 (x)^2 )"},
      {'M', 'E', " "},
      {'M', 'I', "Net area under curve =       12.500000000"},
      {'M', 'D', " "},
      {'M', 'R', "Root Solving Results"},
      {'M', 'M', "Min/Max Results"},
      {'G', 'C', " "},
      {'E', 'I', " "},
      {0, 0, " "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(After(c.group, c.choice), c.text)
        << static_cast<char>(c.group) << " " << static_cast<char>(c.choice);
  EXPECT_EQ(wb.Plot.SubTitle, "my own");
}

TEST_F(SubtitleTextTest, NeitherDataNorEquationShowsNothingAndWaitsForNoKey) {
  std::string text;
  ASSERT_TRUE(Runs([&] { text = After('M', 'R'); }));
  EXPECT_EQ(text, "Root Solving Results");
  EXPECT_FALSE(ScreenShows("NO DATA OR EQUATION ENTERED"));
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(SubtitleTextTest, ALongUserEquationIsCutToTheLongestText) {
  const std::string formula = "C0" + std::string(kMaxText - 2, ' ');
  UserEquation("C0");
  wb.UserEquation = formula;
  const std::string text = After('M', 'C');
  ASSERT_EQ(text.size(), static_cast<std::size_t>(kMaxText));
  EXPECT_EQ(text, ("( Y = " + formula).substr(0, kMaxText));
}

}  // namespace
}  // namespace velmor::testing
