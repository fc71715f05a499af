// velmor's start, main loop, menu tree and Quit, driven by keys.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/workbench_fixture.h"

namespace velmor::testing {
namespace {

using platform::key::kDown;
using platform::key::kEnd;
using platform::key::kF10;
using platform::key::kRight;

TEST_F(WorkbenchTest, OpeningScreenShowsTheBlockLettersAndWaitsForAKey) {
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(1).find("Velmor"), std::string::npos);
  EXPECT_EQ(At(1, 1).Background(), 7);
  EXPECT_EQ(Cells(25, 30, 50), " Hit key to continue ");
  // The frame and shaded letters sit in reverse colours from column 11.
  EXPECT_EQ(Cells(3, 11, 12), "┌─");
  EXPECT_EQ(Cells(5, 14, 14), "▒");
  EXPECT_EQ(At(14, 5).Background(), 7);
  EXPECT_EQ(At(5, 5).Background(), 1);
  // The default transposes were compiled and upper-cased.
  EXPECT_EQ(wb.XdataTranspose, "X");
  EXPECT_EQ(wb.YdataTranspose, "Y");
}

TEST_F(WorkbenchTest, FirstPassShowsHowToUseThenTheStatusBox) {
  Key(' ');
  EXPECT_FALSE(Run());
  // The box spans columns 6..79, rows 20..25, with the title centred.
  EXPECT_EQ(Cells(21, 33, 52), "HOW TO USE THE MENUS");
  EXPECT_NE(Row(23).find("1) Move through menu by using  ← → ↓ ↑ Esc Home End"), std::string::npos);
  EXPECT_NE(Row(24).find("2) Select from menu by hitting  Return  or 1st letter of choice"),
            std::string::npos);
  // The bar: items at columns 4, 15, 35, 49 and 64 of the window 3..74.
  EXPECT_EQ(Cells(4, 6, 12), "│Files│");
  EXPECT_EQ(Cells(4, 18, 31), "Math Operation");
  EXPECT_EQ(Cells(4, 38, 45), "Graphics");
  EXPECT_EQ(Cells(4, 52, 60), "Equations");
  EXPECT_EQ(Cells(4, 67, 70), "Data");

  Key(27);  // Esc in the bar: the screen is drawn again, now with the status box
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("  Active File      = none"));
  EXPECT_TRUE(ScreenShows("  Active Equation  = none"));
  EXPECT_TRUE(ScreenShows("  Active Directory = " + wb.CurrentDirectory));
  EXPECT_EQ(Cells(25, 12, 68), "Hit F10 to print any screen (to Epson-Compatible Printer)");
  EXPECT_EQ(wb.Positions.Bar, 1);  // Esc gave 0; the bar opens on its first item again
  EXPECT_EQ(Cells(4, 6, 12), "│Files│");
}

TEST_F(WorkbenchTest, QuitWithoutChangesEndsAtOnceOnTheClosingScreen) {
  Key(' ');
  Type("fq");
  EXPECT_TRUE(Run());
  EXPECT_FALSE(wb.KeepRunning);
  EXPECT_EQ(Cells(13, 30, 51), "End of Velmor Session ");
  EXPECT_EQ(At(1, 13).Background(), 7);
  EXPECT_EQ(At(1, 14).Background(), 1);
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(WorkbenchTest, QuitWithUnsavedChangesAsksFirst) {
  wb.DataChanged = true;
  StartWorkbench(wb);
  wb.DataChanged = true;
  Type("fqn");  // anything but Y returns to the main loop
  Type("fq");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("You May Need To Save Data"));
  EXPECT_TRUE(ScreenShows("Quit (Y/N)?"));
  EXPECT_TRUE(wb.KeepRunning);
  EXPECT_EQ(backend.Bells(), 2);
  Type("fqy");
  EXPECT_TRUE(Continue());
  EXPECT_FALSE(wb.KeepRunning);
}

TEST_F(WorkbenchTest, DataClearAsksOnlyWithUnsavedChanges) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.PointCount = 5;
  wb.NoData = false;

  // Without changes: cleared at once.
  Type("fod");
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(wb.NoData);
  EXPECT_EQ(wb.PointCount, 5);  // the rows stay

  // With changes and the answer N: kept.
  wb.NoData = false;
  wb.DataChanged = true;
  Type("fodn");
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_FALSE(wb.NoData);

  // With changes and Y: cleared.
  Type("fod");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows(">>>    WARNING    <<<"));
  EXPECT_TRUE(ScreenShows("All Data In RAM Memory"));
  EXPECT_TRUE(ScreenShows(" Do You Wish To Continue "));
  Type("fodY");
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(wb.NoData);
}

TEST_F(WorkbenchTest, ReinitializeAllMemoryBringsBackTheStartState) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.Plot.PlotTitle = "Mine";
  wb.LastFileName = "WORK";
  wb.PointCount = 3;
  wb.DataSet[kColumnX][1] = 42.0;
  wb.Plot.AnnotateGraph = false;
  wb.SearchFileName = "MINE";
  wb.CandidateCount = 7;
  Type("for");
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.Plot.PlotTitle, "Velmor Results");
  EXPECT_EQ(wb.PointCount, 0);
  EXPECT_TRUE(wb.NoData);
  EXPECT_EQ(wb.DataSet[kColumnX][1], 42.0);
  EXPECT_FALSE(wb.Plot.AnnotateGraph);
  EXPECT_EQ(wb.SearchFileName, "MINE");
  EXPECT_EQ(wb.CandidateCount, 0);
  EXPECT_TRUE(ScreenShows("HOW TO USE THE MENUS"));
  EXPECT_FALSE(ScreenShows("Active File"));
}

TEST_F(WorkbenchTest, ReinitializeAllMemoryTransposesNewDataByTheDefaultsItShows) {
  // An X transpose typed before "Reinitialize All Memory" must not go on
  // transforming the data typed after it, while every screen shows "x = X".
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("dxn");  // Data > X Data Transpose, a new formula
  Type("LN(X)");
  Key(13);
  Type("fory");  // Files > Options > Reinitialize All Memory, confirmed
  Type("dd");    // Data > Data Spread Sheet
  Type("4");
  Key(13);
  Type("2");
  Key(13);
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.PointCount, 1);
  EXPECT_EQ(Cells(5, 6, 18), "         4.00");
  EXPECT_EQ(Cells(5, 51, 63), "         4.00");  // not ln 4 = 1.39
  EXPECT_EQ(Cells(23, 58, 78), " x = X               ");
  EXPECT_EQ(Cells(24, 58, 78), " y = Y               ");
}

TEST_F(WorkbenchTest, EquationClearAlsoErasesASpline) {
  // After "Equation Clear" the status box says "none"; the Math entries must
  // not go on evaluating the spline built before it.
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.EquationKind = kSpline;
  wb.SplineReady = true;
  wb.NoEquation = false;
  wb.CandidateCount = 3;
  Type("foe");
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(wb.NoEquation);
  EXPECT_FALSE(wb.SplineReady);
  EXPECT_EQ(wb.CandidateCount, 0);
  EXPECT_TRUE(ScreenShows("  Active Equation  = none"));
  Type("me");  // Evaluate
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
}

TEST_F(WorkbenchTest, ASplineGivenUpInTheTensionMenuLeavesNoActiveEquationShown) {
  // Choosing a spline kind drops the spline built before; when the new one
  // is not built (a tension that does not read), the status box must not go
  // on naming the spline that the Math entries refuse as missing.
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.EquationKind = kSpline;
  wb.SplineReady = true;
  wb.NoEquation = false;
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("  Active Equation  = Spline Form"));
  Type("mcstc");  // Curve Fitting Options > Spline Curve > Tensioned > Change Tension
  Type("abc");
  Key(13);
  EXPECT_FALSE(Continue());
  EXPECT_FALSE(wb.SplineReady);
  EXPECT_TRUE(ScreenShows("  Active Equation  = none"));
  Type("me");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
}

TEST_F(WorkbenchTest, MiscellaneousOptionsOpensOnExitAndTogglesTheMonitor) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("fo");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("Monochrome Monitor"));
  // "<esc> Exit" is highlighted.
  int exit_row = 0;
  for (int r = 1; r <= 25; ++r)
    if (Row(r).find(" <esc> Exit ") != std::string::npos) exit_row = r;
  ASSERT_GT(exit_row, 0);
  const int col = static_cast<int>(console.Screen().RowBytes(exit_row).find("<esc>"));
  EXPECT_EQ(At(col + 1, exit_row).Background(), 7);
  EXPECT_EQ(At(col, exit_row).Background(), 7);
  Type("fomfo");
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.ui.ScreenBackground, 0);
  EXPECT_TRUE(ScreenShows("Color Monitor"));
  EXPECT_EQ(At(40, 20).Background(), 0);
}

TEST_F(WorkbenchTest, F10ActsAsEscInMenus) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("d");
  Ext(kF10);  // leaves the Data menu
  Ext(kF10);  // and the bar
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.Positions.Data, 0);
  EXPECT_EQ(wb.MenuGroup, 27);
  EXPECT_FALSE(ScreenShows("Data Options"));
  EXPECT_TRUE(wb.KeepRunning);
}

TEST_F(WorkbenchTest, GroupMenusDropBelowTheirItemAndStayOnScreen) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("d");
  EXPECT_FALSE(Continue());
  // "Fill Data from Equation" makes the box 26 wide: pushed back to end at
  // column 80, below the bar item.
  EXPECT_EQ(Cells(5, 53, 80), "╔══════════════════════════╗");
  EXPECT_EQ(Cells(6, 53, 80), "║       Data Options       ║");
  EXPECT_EQ(Cells(8, 53, 80), "║ Data Spread Sheet        ║");
  EXPECT_EQ(At(54, 8).Background(), 7);  // item 1 highlighted
  EXPECT_EQ(Cells(14, 53, 80), "╚══════════════════════════╝");
}

TEST_F(WorkbenchTest, MenusRememberTheirPositions) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("m");
  Ext(kDown);
  Ext(kDown);
  Key(27);  // Esc from the Math menu
  Key(13);  // the bar remembered Math; Enter opens it again
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.Positions.Bar, 2);
  EXPECT_EQ(wb.Positions.Math, 0);
  EXPECT_TRUE(ScreenShows(" CurveFit "));
}

TEST_F(WorkbenchTest, ChecksGuardTheirEntries) {
  // Without a display: the script below breaks off the Display Plot entry
  // at its notice, leaving its plot request set; the next pass then meets
  // the missing-driver notice, which clears it. (With a display the request
  // would stay set, as a plot with nothing to draw leaves it.)
  wb.Graphics.ConnectDisplay(nullptr, "");
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("dp");  // Print Data without data
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("NO DATA ENTERED"));
  Key(' ');
  Type("me");  // Evaluate without an equation
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
  Key(' ');
  wb.EquationKind = kSpline;
  wb.NoEquation = false;  // a spline kind without a computed spline
  Type("mr");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
  Key(' ');
  Type("ec");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("ERROR... NO LINEAR COMBINATIONS EXIST"));
  Key(' ');
  Type("gd");
  wb.NoEquation = true;
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows(" There is NO Equation or Data "));
  Key(' ');
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(WorkbenchTest, AnEmptyRowChosenAsTheActiveEquationIsNoEquationToWorkOn) {
  // The pointer editor takes any row from 1 to 60. A row the last fit left
  // empty is no equation: the analyses and the fill say so, instead of
  // drawing over the main screen and working out an empty sum (an integral
  // of 0, a Y of 0 at every X).
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  FivePointsOfASquare();
  wb.NoEquation = false;
  wb.EquationKind = kLinearCombination;
  wb.CandidateCount = 2;
  for (int r = 1; r <= 2; ++r) {
    wb.Candidates[r].Ytran = 1;
    wb.Candidates[r].Nterms = 1;
    wb.Candidates[r].Function[1] = 3;
    wb.Candidates[r].Xtran[1] = 1;
    wb.Candidates[r].Coef[1] = 1.0;
  }
  Type("ecc1");  // Equations > Choose Linearized Equation > Choose Equations
  Type("7");
  Key(13);
  Key(27);
  Key(27);
  EXPECT_FALSE(Continue());
  ASSERT_EQ(wb.EquationPointer[1], 7);
  for (const char* entry : {"me", "mi", "md", "mr", "mm", "df"}) {
    SCOPED_TRACE(entry);
    Key(' ');
    Type(entry);
    EXPECT_FALSE(Continue());
    EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
    EXPECT_FALSE(ScreenShows("Integral"));
  }
  EXPECT_FALSE(wb.IntegrationDone);
  EXPECT_EQ(wb.PointCount, 5);  // nothing filled
}

TEST_F(WorkbenchTest, IllegalMathOperationIsReportedAfterTheTask) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.MathErrorFlag = true;
  EXPECT_FALSE(Continue());
  EXPECT_FALSE(wb.MathErrorFlag);
  EXPECT_GE(backend.MillisecondsWaited(), 2000);
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(WorkbenchTest, MenuChangesMarkTheWorkByPosition) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  Type("d");
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_FALSE(wb.DataChanged);  // Esc never marks
  Type("g");
  Ext(kEnd);
  Key(13);  // Graphics / Labels changes data
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(wb.DataChanged);
}

}  // namespace
}  // namespace velmor::testing

namespace velmor::testing {
namespace {

TEST_F(WorkbenchTest, StatusBoxShowsNamesOnDiskAsScreenGlyphs) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.CurrentDirectory = "/home/jos\xC3\xA9/caf\xC3\xA9/";
  wb.LastFileName = "MESS.x_y";
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("  Active Directory = /home/josé/café/"));
  EXPECT_TRUE(ScreenShows("  Active File      = MESS "));
  EXPECT_EQ(wb.LastFileName, "MESS");
}

TEST_F(WorkbenchTest, ADirectoryNamedLikeADataFileKeepsTheActiveFile) {
  // Only the file's own extension is cut: a ".X_Y" in a directory's name
  // must not turn the active file into a sibling of that directory, which
  // Return in Save Data File would then offer to overwrite.
  char name[] = "/tmp/velmor-status-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::string root = std::string(name) + "/";
  const std::string runs = root + "v1.X_Y.d/";
  std::filesystem::create_directory(runs);
  std::ofstream(root + "v1.X_Y") << "other\nwork\n1 2\n3 4\n";
  std::ofstream(runs + "exp.X_Y") << "exp\nrun\n5 6\n7 8\n";
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.CurrentDirectory = runs;
  Type("fra");  // Read Data File, the chooser's first file
  Key(27);
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_TRUE(ScreenShows("  Active File      = " + runs + "exp "));
  EXPECT_EQ(wb.LastFileName, runs + "exp");
  Type("fs");  // Save Data File, Return for the same name
  Key(13);
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("Overwrite exp.X_Y"));
  EXPECT_FALSE(ScreenShows("Overwrite v1.X_Y"));
  std::filesystem::remove_all(root);
}

TEST_F(WorkbenchTest, LongDirectoriesKeepTheirTailInTheStatusBox) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  wb.CurrentDirectory = "/" + std::string(100, 'a') + "/project/data/";
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("  Active Directory = ...aaaa"));
  EXPECT_TRUE(ScreenShows("aaaa/project/data/   "));
}

TEST_F(WorkbenchTest, ReinitializeDoesNotRetryTheGraphicsStart) {
  StartWorkbench(wb);
  wb.Layout.GraphicsUntried = false;
  wb.Layout.GraphicsAvailable = true;
  InitialiseWorkbench(wb);
  EXPECT_FALSE(wb.Layout.GraphicsUntried);
  EXPECT_TRUE(wb.Layout.GraphicsAvailable);
}

}  // namespace
}  // namespace velmor::testing
