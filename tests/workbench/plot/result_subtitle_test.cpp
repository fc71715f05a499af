// The subtitle that names the result of the last Math Operation command.

#include "workbench/plot/result_subtitle.h"

#include "plot_fixture.h"

namespace velmor::testing {
namespace {

class ResultSubtitleTest : public PlotTest {
 protected:
  // Sets the menu state, runs ResultSubtitle and checks that SubTitleGiven stays false. A
  // generated subtitle must not pass for a typed one, or the next call on the same workbench would
  // keep it.
  std::string After(int group, int choice) {
    wb.MenuGroup = group;
    wb.MenuChoice = choice;
    ResultSubtitle(wb);
    EXPECT_FALSE(wb.Plot.SubTitleGiven);
    return wb.Plot.SubTitle;
  }
};

TEST_F(ResultSubtitleTest, ByCommand) {
  Points({{1, 1}, {2, 4}});
  Quadratic(1, 0, 0, 1);
  // IntegrationDone is not set, so this area must not appear and 'M', 'I' gives the plain title.
  // The 'G' rows show that the choice letter alone does not decide.
  wb.NetArea = 12.5;
  struct Case {
    int group, choice;
    const char* subtitle;
  } cases[] = {
      {'M', 'E', " "},
      {'M', 'D', " "},
      {'M', 'R', "Root Solving Results"},
      {'M', 'M', "Min/Max Results"},
      {'M', 'I', "Integration Results"},
      {'G', 'D', " "},
      {'G', 'I', " "},
      {0, 0, " "},
  };
  for (const Case& c : cases) EXPECT_EQ(After(c.group, c.choice), c.subtitle) << c.choice;
}

TEST_F(ResultSubtitleTest, NetAreaAfterAnIntegration) {
  Quadratic(1, 0, 0, 1);
  wb.IntegrationDone = true;
  wb.NetArea = 12.5;
  // Both numbers fill 18 characters: six blanks and 12.500000000 here, the exponent form of the
  // small value below.
  EXPECT_EQ(After('M', 'I'), "Net area under curve =       12.500000000");
  wb.NetArea = -1.25e-7;
  EXPECT_EQ(After('M', 'I'), "Net area under curve = -1.250000000E-0007");
}

TEST_F(ResultSubtitleTest, TheFittedEquationAfterACurveFit) {
  Points({{1, 1}, {2, 4}});
  Quadratic(1, 0, 0, 1);
  EXPECT_EQ(After('M', 'C'), "( y = c1  + c2 x + c3 (x)^2 )");
  UserEquation("C0*X^C1");
  EXPECT_EQ(After('M', 'C'), "( Y = C0*X^C1 )");
  // The typed formula is still stored; the kind alone selects the text.
  wb.EquationKind = kSpline;
  EXPECT_EQ(After('M', 'C'), "( spline curvefit )");
}

TEST_F(ResultSubtitleTest, ATypedSubtitleStays) {
  wb.Plot.SubTitleGiven = true;
  wb.Plot.SubTitle = "my own";
  wb.MenuGroup = 'M';
  wb.MenuChoice = 'R';
  // With an equation present no notice stops the run, so only SubTitleGiven keeps "Root Solving
  // Results" out.
  Quadratic(1, 0, 0, 1);
  ResultSubtitle(wb);
  EXPECT_EQ(wb.Plot.SubTitle, "my own");
}

TEST_F(ResultSubtitleTest, NeitherDataNorEquationIsNotedFirst) {
  wb.MenuGroup = 'M';
  wb.MenuChoice = 'E';
  EXPECT_FALSE(Runs([&] { ResultSubtitle(wb); }));  // waits for a key
  EXPECT_TRUE(ScreenShows("NO DATA OR EQUATION ENTERED"));
  Key('x');
  EXPECT_TRUE(Runs([&] { ResultSubtitle(wb); }));
  EXPECT_EQ(wb.Plot.SubTitle, " ");
}

}  // namespace
}  // namespace velmor::testing
