// The constants screen of the user-defined fit on the headless console, on
// the curve-fitting path and from the Equations group.

#include "workbench/equation/constants_screen.h"

#include <string>

#include "equation_fixture.h"
#include "platform/text/pc_keys.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {
namespace {

class ConstantsScreenTest : public EquationTest {
 protected:
  ConstantsScreenTest() {
    CompileDefaultTransposes(wb);
    wb.MenuGroup = 'M';
  }
  void Equation(const std::string& text) {
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, text));
    wb.ConstantUsed = wb.ConstantUsedSaved;
  }
  // Runs the screen; false when the key script ran out at a key wait.
  bool Show() {
    try {
      ConstantsScreen(wb);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }
  void Answer(const std::string& line) {
    backend.Type(line);
    backend.Press(13);
  }
  std::string Row(int r) const { return console.Screen().RowText(r); }
  // The cells from column c of row r, as many as the expected text has
  // characters (box glyphs included).
  std::string At(int c, int r, const std::string& expected) const {
    int glyphs = 0;
    for (unsigned char ch : expected) glyphs += (ch & 0xC0) != 0x80;
    return Cells(r, c, c + glyphs - 1);
  }
  bool Highlighted(int column, int row) const {
    return console.Screen().At(column, row).Background() == 7;
  }
  // Menu item k (from 1) of the "Choose Option" box, which hangs from
  // column 47 of row 10.
  std::string Item(int k, int width) const { return Cells(13 + k, 50, 49 + width); }
};

TEST_F(ConstantsScreenTest, CurveFittingPageShowsEquationCriterionConstantsAndMenu) {
  Equation("c0*exp(c1*x)+c2");
  wb.UserConstant[1] = -0.25;
  EXPECT_FALSE(Show());
  EXPECT_EQ(TextAt(24, 1, " INITIALIZE CONSTANTS IN EQUATION "),
            " INITIALIZE CONSTANTS IN EQUATION ");
  EXPECT_EQ(Cells(1, 1, 2), "╔═");
  // The equation box on rows 3 to 8.
  EXPECT_EQ(Cells(3, 3, 4), "┌─");
  EXPECT_EQ(Cells(8, 77, 78), "─┘");
  EXPECT_EQ(At(3, 4, "│ Y ="), "│ Y =");
  EXPECT_EQ(TextAt(8, 5, "C0*EXP(C1*X)+C2 "), "C0*EXP(C1*X)+C2 ");
  EXPECT_EQ(TextAt(17, 9, "TOTAL ERROR is being used to fit above equation"),
            "TOTAL ERROR is being used to fit above equation");
  // The constants box: title on row 11, the iteration at column 31, one
  // line per constant with the value column from column 14.
  EXPECT_EQ(TextAt(6, 11, "Constants at Iteration # 0 "), "Constants at Iteration # 0 ");
  EXPECT_EQ(Cells(10, 4, 4), "┌");
  EXPECT_EQ(Cells(10, 46, 46), "┐");
  EXPECT_EQ(At(6, 13, "c0    │ 1.0000000000 +/- 0.0000%"), "c0    │ 1.0000000000 +/- 0.0000%");
  EXPECT_EQ(At(6, 14, "c1    │ -0.2500000000 +/- 0.0000%"), "c1    │ -0.2500000000 +/- 0.0000%");
  EXPECT_EQ(TextAt(6, 15, "c2 "), "c2 ");
  EXPECT_EQ(Cells(16, 4, 5), "└─");
  // The menu, its first item highlighted.
  EXPECT_EQ(TextAt(57, 12, "Choose Option"), "Choose Option");
  EXPECT_EQ(Item(1, 11), "0) input c0");
  EXPECT_EQ(Item(3, 11), "2) input c2");
  EXPECT_EQ(Item(4, 26), "P) change to Percent Error");
  EXPECT_EQ(Item(5, 10), "<esc> Exit");
  EXPECT_EQ(Item(6, 17), "B) Begin Curvefit");
  EXPECT_EQ(Cells(20, 48, 48), "╚");
  EXPECT_TRUE(Highlighted(50, 14));
}

TEST_F(ConstantsScreenTest, StepFiguresOfTheLastFitAreShown) {
  Equation("c0*x");
  wb.UserConstant[0] = 2.0;
  wb.Pattern.FitStep[1] = 0.5;
  EXPECT_FALSE(Show());
  EXPECT_EQ(At(6, 13, "c0    │ 2.0000000000 +/- 250.00%"), "c0    │ 2.0000000000 +/- 250.00%");
}

TEST_F(ConstantsScreenTest, ValueEntryBelowTheMenuThenTheHighlightStaysOnIt) {
  Equation("c0*exp(c1*x)+c2");
  backend.Type("1");
  EXPECT_FALSE(Show());  // waits in the value box
  // Just below the six-item menu box (rows 11 to 20): the prompt box from
  // column 46 of row 21.
  EXPECT_EQ(TextAt(48, 22, "Input c1: "), "Input c1: ");
  EXPECT_EQ(Cells(21, 46, 46), "┌");

  backend.Type("1");
  Answer("2.5e-1");
  EXPECT_FALSE(Show());
  EXPECT_EQ(wb.UserConstant[1], 0.25);
  EXPECT_TRUE(Highlighted(50, 15));   // "1) input c1"
  EXPECT_FALSE(Highlighted(50, 14));  // not the first item
  EXPECT_EQ(At(6, 14, "c1    │ 0.2500000000 "), "c1    │ 0.2500000000 ");
  EXPECT_FALSE(wb.CompileError);
}

// An entry that does not read as a number, Esc included, beeps and leaves 0.
TEST_F(ConstantsScreenTest, UnreadableEntryBeepsAndLeavesZero) {
  for (const char* entry : {"abc", "", "\x1b"}) {
    Equation("c0*x+c1");
    wb.UserConstant[0] = 5.0;
    backend.Type("0");
    if (entry[0] == 27)
      backend.Press(27);
    else
      Answer(entry);
    const int bells = backend.Bells();
    EXPECT_FALSE(Show());
    EXPECT_EQ(wb.UserConstant[0], 0.0) << entry;
    EXPECT_GT(backend.Bells(), bells) << entry;
  }
}

TEST_F(ConstantsScreenTest, CriterionItemTogglesTheErrorCriterion) {
  Equation("c0*x");
  wb.FitCriteria = false;
  backend.Type("p");
  EXPECT_FALSE(Show());
  EXPECT_TRUE(wb.FitCriteria);
  EXPECT_EQ(TextAt(16, 9, "PERCENT ERROR is being used to fit above equation"),
            "PERCENT ERROR is being used to fit above equation");
  EXPECT_EQ(Item(2, 24), "T) change to Total Error");
  EXPECT_TRUE(Highlighted(50, 15));
  backend.Type("t");
  EXPECT_FALSE(Show());
  EXPECT_FALSE(wb.FitCriteria);
  EXPECT_EQ(Item(2, 26), "P) change to Percent Error");
}

// Esc and "<esc> Exit" leave with CompileError set, "B) Begin Curvefit"
// with it clear, by its letter or by Enter on it.
TEST_F(ConstantsScreenTest, LeavingSaysWhetherToFit) {
  struct Case {
    const char* keys;  // empty: Up from the first item to the last, Enter
    bool compile_error;
  };
  for (const Case& c : {Case{"\x1b", true}, Case{"<", true}, Case{"b", false}, Case{"", false}}) {
    Equation("c0*x");
    wb.CompileError = !c.compile_error;
    if (c.keys[0] == 0) {
      backend.PressExtended(platform::key::kUp);
      backend.Press(13);
    } else {
      backend.Type(c.keys);
    }
    EXPECT_TRUE(Show()) << c.keys;
    EXPECT_EQ(wb.CompileError, c.compile_error) << c.keys;
  }
}

TEST_F(ConstantsScreenTest, EquationsGroupOnlySetsTheConstants) {
  wb.MenuGroup = 'E';
  Equation("c3*x+c0");
  wb.UserConstant[3] = 1.5;
  wb.Pattern.FitStep[1] = 0.5;
  EXPECT_FALSE(Show());
  EXPECT_EQ(TextAt(29, 1, " USER DEFINED EQUATION "), " USER DEFINED EQUATION ");
  EXPECT_EQ(Cells(9, 2, 79), std::string(78, ' '));  // no criterion line
  EXPECT_NE(Row(11).find("Constants in Equation"), std::string::npos);
  EXPECT_EQ(At(6, 13, "c0    │ 1.0000000000 "), "c0    │ 1.0000000000 ");
  EXPECT_EQ(At(6, 14, "c3    │ 1.5000000000 "), "c3    │ 1.5000000000 ");
  EXPECT_EQ(Row(13).find("+/-"), std::string::npos);
  EXPECT_NE(Row(12).find("Input Constants"), std::string::npos);
  EXPECT_EQ(Item(1, 11), "0) input c0");
  EXPECT_EQ(Item(2, 11), "3) input c3");
  EXPECT_EQ(Item(3, 10), "<esc> Exit");
  EXPECT_EQ(Row(17).find("Begin"), std::string::npos);

  // A value for C3, then Enter on "<esc> Exit": no fit, CompileError set.
  backend.Type("3");
  Answer("-4");
  backend.PressExtended(platform::key::kDown);
  backend.Press(13);
  EXPECT_TRUE(Show());
  EXPECT_EQ(wb.UserConstant[3], -4.0);
  EXPECT_TRUE(wb.CompileError);
  EXPECT_EQ(wb.Pattern.FitIteration, 0);
}

TEST_F(ConstantsScreenTest, EquationsGroupWithoutConstantsOnlyOffersTheWayOut) {
  wb.MenuGroup = 'E';
  Equation("x+1");
  EXPECT_FALSE(Show());
  EXPECT_NE(Row(12).find("Hit Return to Exit"), std::string::npos);
  EXPECT_EQ(Item(1, 10), "<esc> Exit");
  backend.Press(13);
  EXPECT_TRUE(Show());
  EXPECT_TRUE(wb.CompileError);
}

}  // namespace
}  // namespace velmor::testing
