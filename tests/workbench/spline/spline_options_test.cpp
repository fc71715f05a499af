// The SPLINE CURVE OPTIONS screen driven with keys on the headless console.

#include "workbench/spline/spline_options.h"

#include <functional>

#include "spline_fixture.h"
#include "tests/support/screen_text.h"

namespace velmor::testing {
namespace {

namespace key = platform::key;

class SplineOptionsTest : public SplineTest {
 protected:
  SplineOptionsTest() { Points({{0, 0}, {1, 2}, {2.5, 1}, {3, 4}, {4.5, 3}}); }
  bool Options() {
    return Runs([&] { SplineOptions(wb); });
  }
  // Columns 21..57 of the Spline Options box row r.
  std::string MenuRow(int r) const { return Cells(r, 21, 57); }
  // Columns 26..63 of the TENSION SPLINE box row r.
  std::string TensionRow(int r) const { return Cells(r, 26, 63); }
  // A spline from before, to see whether it is discarded.
  void EarlierSpline() {
    wb.SplineReady = true;
    wb.TensionedSpline = true;
    wb.NoEquation = false;
    wb.EquationKind = kUserDefined;
  }
};

TEST_F(SplineOptionsTest, ScreenShowsTheKindsAndTheDuplicateOption) {
  EXPECT_FALSE(Options());
  EXPECT_EQ(Cells(1, 1, 80),
            "┌" + Repeat("─", 28) + " SPLINE CURVE OPTIONS " + Repeat("─", 28) + "┐");
  EXPECT_EQ(Cells(2, 1, 1), "│");
  EXPECT_EQ(Cells(24, 80, 80), "│");
  EXPECT_EQ(Cells(25, 1, 80), "└" + Repeat("─", 78) + "┘");
  EXPECT_EQ(MenuRow(9), Repeat("▄", 37));
  EXPECT_EQ(MenuRow(10), "█          Spline Options           █");
  EXPECT_EQ(MenuRow(11), "█" + Repeat("▄", 35) + "█");
  EXPECT_EQ(MenuRow(12), "█ Cubic spline (natural)  │         █");
  EXPECT_EQ(MenuRow(13), "█ Tensioned spline        │         █");
  EXPECT_EQ(MenuRow(14), "█ Point-to-Point linear   │         █");
  EXPECT_EQ(MenuRow(15), "█ Duplicate point option  │ Average █");
  EXPECT_EQ(MenuRow(16), "█ <esc> Exit              │         █");
  EXPECT_EQ(MenuRow(17), Repeat("▀", 37));
  // The first item is highlighted; the rest is white on blue.
  EXPECT_TRUE(Highlighted(22, 12));
  EXPECT_TRUE(Highlighted(45, 12));
  EXPECT_FALSE(Highlighted(46, 12));
  EXPECT_FALSE(Highlighted(22, 13));
  EXPECT_EQ(At(30, 15).Foreground(), 15);
  EXPECT_EQ(At(30, 15).Background(), 1);
  EXPECT_EQ(At(40, 5).Background(), 1);
}

TEST_F(SplineOptionsTest, DuplicateOptionStepsRoundWithoutBuilding) {
  EarlierSpline();
  struct Step {
    DuplicateRule option;
    const char* row;
  };
  const Step steps[] = {{DuplicateRule::kHighest, "█ Duplicate point option  │ Highest █"},
                        {DuplicateRule::kLowest, "█ Duplicate point option  │ Lowest  █"},
                        {DuplicateRule::kAverage, "█ Duplicate point option  │ Average █"}};
  for (const auto& step : steps) {
    Type("d");
    EXPECT_FALSE(Options());  // the menu again, with the new value
    EXPECT_EQ(wb.DuplicateOption, step.option);
    EXPECT_EQ(MenuRow(15), step.row);
    EXPECT_TRUE(Highlighted(22, 15));  // the item stays the current one
  }
  // The screen opens again on the remembered item.
  EXPECT_FALSE(Options());
  EXPECT_TRUE(Highlighted(22, 15));
  EXPECT_EQ(wb.Positions.Spline, 4);
  // Nothing was built or discarded.
  EXPECT_EQ(wb.WorkCount, 0);
  EXPECT_TRUE(wb.SplineReady);
  EXPECT_EQ(wb.EquationKind, kUserDefined);
}

TEST_F(SplineOptionsTest, EachKindBuildsTheActiveSpline) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    int position;
    bool tensioned;
    bool straight;
  };
  const Case cases[] = {
      {"C", [&] { Type("c"); }, 1, false, false},
      {"P", [&] { Type("P"); }, 3, false, true},
      {"T then Perform", [&] { Type("tp"); }, 2, true, false},
      {"Enter on the third item",
       [&] {
         Ext(key::kDown);
         Ext(key::kDown);
         Key(13);
       },
       3, false, true},
      {"Enter twice on the second",
       [&] {
         Ext(key::kDown);
         Key(13);
         Key(13);
       },
       2, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wb.Positions.Spline = 1;
    wb.SplineReady = false;
    wb.NoEquation = true;
    wb.EquationKind = kUserDefined;
    c.keys();
    ASSERT_TRUE(Options());
    EXPECT_TRUE(wb.SplineReady);
    EXPECT_FALSE(wb.NoEquation);
    EXPECT_EQ(wb.EquationKind, kSpline);
    EXPECT_EQ(wb.TensionedSpline, c.tensioned);
    EXPECT_EQ(wb.Positions.Spline, c.position);
    EXPECT_EQ(wb.SplineKnotCount, 5);
    EXPECT_EQ(wb.SplineKnotX[3], 2.5);
    EXPECT_EQ(wb.SplineC[2] == 0.0, c.straight);
    // The Working box is left in reverse colours.
    EXPECT_EQ(Cells(22, 36, 48), "║  Working  ║");
    EXPECT_EQ(At(39, 22).Background(), 7);
    EXPECT_EQ(At(39, 22).Foreground(), 0);
  }
}

TEST_F(SplineOptionsTest, LeavingTheOptionsKeepsTheSplineThereWas) {
  for (const auto& leave :
       {std::function<void()>([&] { Key(27); }), std::function<void()>([&] { Type("<"); })}) {
    EarlierSpline();
    leave();
    ASSERT_TRUE(Options());
    EXPECT_TRUE(wb.SplineReady);
    EXPECT_TRUE(wb.TensionedSpline);
    EXPECT_EQ(wb.EquationKind, kUserDefined);
    EXPECT_EQ(wb.WorkCount, 0);
  }
  EXPECT_EQ(wb.Positions.Spline, 5);
  Key(27);
  ASSERT_TRUE(Options());
  EXPECT_EQ(wb.Positions.Spline, 0);  // the next screen opens on item 1
}

TEST_F(SplineOptionsTest, TensionMenuShowsTheTension) {
  Type("t");
  EXPECT_FALSE(Options());
  EXPECT_EQ(TensionRow(13), "╔" + Repeat("═", 36) + "╗");
  EXPECT_EQ(TensionRow(14), "║           TENSION SPLINE           ║");
  EXPECT_EQ(TensionRow(15), "╠" + Repeat("═", 36) + "╣");
  EXPECT_EQ(TensionRow(16), "║ Perform Spline Fit  │              ║");
  EXPECT_EQ(TensionRow(17), "║ Change Tension      │ 0.3333333333 ║");
  EXPECT_EQ(TensionRow(18), "║ <esc> Exit          │              ║");
  EXPECT_EQ(TensionRow(19), "╚" + Repeat("═", 36) + "╝");
  EXPECT_TRUE(Highlighted(27, 16));
  // The spline there was is gone as soon as the kind is chosen.
  EXPECT_FALSE(wb.SplineReady);
}

TEST_F(SplineOptionsTest, LeavingTheTensionMenuLeavesNoSpline) {
  for (const char* keys : {"t\x1b", "t<"}) {
    SCOPED_TRACE(keys);
    EarlierSpline();
    Type(keys);
    ASSERT_TRUE(Options());
    EXPECT_FALSE(wb.SplineReady);
    EXPECT_FALSE(wb.TensionedSpline);
    EXPECT_EQ(wb.EquationKind, kUserDefined);  // no build attempt: the kind stays
    EXPECT_EQ(wb.WorkCount, 0);
  }
}

TEST_F(SplineOptionsTest, ANewTensionIsReadAndTheFitFollows) {
  Type("tc0.5");
  Key(13);
  ASSERT_TRUE(Options());
  EXPECT_EQ(wb.SplineTension, 0.5);
  EXPECT_TRUE(wb.SplineReady);
  EXPECT_TRUE(wb.TensionedSpline);
  EXPECT_EQ(Cells(19, 31, 70), "│ Input new tension: 0.5" + std::string(15, ' ') + "│");

  // The menu shows the tension it now has and starts on its first item.
  Type("t");
  EXPECT_FALSE(Options());
  EXPECT_EQ(TensionRow(17), "║ Change Tension      │ 0.5000000000 ║");
  EXPECT_TRUE(Highlighted(27, 16));
}

TEST_F(SplineOptionsTest, TensionsOutsideZeroToOneAreShownAndClamped) {
  struct Case {
    const char* entry;
    const char* line1;
    const char* line2;
    double clamped;
  };
  const Case cases[] = {
      {"1.5", "│ Tension Values Greater Than 1.0", "│      Are Not Allowed           ", 1.0},
      {"-0.5", "│ Tension Values Less Than 0.0 │ ", "│     Are Not Allowed          │ ", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    wb.SplineTension = 1.0 / 3.0;
    const int bells = backend.Bells();
    const int waited = backend.MillisecondsWaited();
    Type("tc");
    Type(c.entry);
    Key(13);
    ASSERT_TRUE(Options());
    // The box at rows 22..25 from column 3, partly under the Working box.
    EXPECT_EQ(Cells(22, 3, 4), "┌─");
    EXPECT_EQ(Cells(23, 3, 35), c.line1);
    EXPECT_EQ(Cells(24, 3, 35), c.line2);
    EXPECT_EQ(Cells(25, 3, 3), "└");
    EXPECT_EQ(backend.Bells(), bells + 1);
    EXPECT_EQ(backend.MillisecondsWaited() - waited, 340 + 1500);  // the beep, then the pause
    EXPECT_EQ(wb.SplineTension, c.clamped);
    // The fit goes on with the clamped tension.
    EXPECT_TRUE(wb.SplineReady);
    EXPECT_TRUE(wb.TensionedSpline);
  }
  // Tension 1.0: the straight segment between the knots.
  EXPECT_EQ(wb.SplineTension, 0.0);
  wb.SplineTension = 1.0;
  EXPECT_DOUBLE_EQ(At(0.5), 1.0);
}

TEST_F(SplineOptionsTest, AnUnreadableOrCancelledTensionBuildsNothingAndKeepsTheTension) {
  for (const char* entry : {"abc", "1.2.3", "\x1b", ""}) {
    SCOPED_TRACE(entry);
    EarlierSpline();
    Type("tc");
    Type(entry);
    Key(13);  // after Esc this key is left over
    EXPECT_TRUE(Options());
    EXPECT_EQ(wb.SplineTension, 1.0 / 3.0);
    EXPECT_FALSE(wb.SplineReady);
    EXPECT_EQ(wb.EquationKind, kUserDefined);
    EXPECT_EQ(wb.WorkCount, 0);
    while (backend.KeysLeft() > 0) backend.NextKeyCode();
  }
}

TEST_F(SplineOptionsTest, TooFewPointsForTheKindShowTheNotice) {
  Points({{1, 1}, {2, 3}});
  EarlierSpline();
  Type("c");
  EXPECT_FALSE(Options());
  EXPECT_TRUE(ScreenShows("FATAL ERROR"));
  EXPECT_TRUE(ScreenShows("for Cubic Spline"));
  Type("c ");
  ASSERT_TRUE(Options());
  EXPECT_FALSE(wb.SplineReady);
  EXPECT_TRUE(wb.NoEquation);
  EXPECT_EQ(wb.EquationKind, kUserDefined);

  // The same two points make a straight line.
  Type("p");
  ASSERT_TRUE(Options());
  EXPECT_TRUE(wb.SplineReady);
  EXPECT_DOUBLE_EQ(At(1.5), 2.0);
}

}  // namespace
}  // namespace velmor::testing
