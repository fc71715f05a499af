// The DEFINE EQUATION screen driven with keys on the headless console.

#include "workbench/equation/define_equation.h"

#include <string>

#include "equation_fixture.h"
#include "tests/support/screen_text.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {
namespace {

class DefineEquationTest : public EquationTest {
 protected:
  DefineEquationTest() { CompileDefaultTransposes(wb); }

  // Runs the screen; false when the key script ran out at a key wait.
  bool Define(char letter) {
    try {
      DefineEquation(wb, ModeOfLetter(letter));
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }
  void Answer(const std::string& line) {
    backend.Type(line);
    backend.Press(13);
  }
};

TEST_F(DefineEquationTest, PageShowsTheLanguageForTheMode) {
  EXPECT_FALSE(Define('Y'));  // stops at the present-equation question
  EXPECT_EQ(TextAt(32, 1, " DEFINE EQUATION "), " DEFINE EQUATION ");
  EXPECT_EQ(Cells(1, 1, 31), "╔" + Repeat("═", 30));
  EXPECT_EQ(Cells(1, 49, 80), Repeat("═", 31) + "╗");
  EXPECT_EQ(Cells(25, 80, 80), "╝");
  EXPECT_EQ(TextAt(29, 3, "Equation must be of form"), "Equation must be of form");
  EXPECT_EQ(TextAt(28, 5, "Y = function of X and/or Y"), "Y = function of X and/or Y");
  EXPECT_EQ(TextAt(27, 7, "Allowable operators are ..."), "Allowable operators are ...");
  EXPECT_EQ(TextAt(36, 8, " + - * / ^"), " + - * / ^");
  EXPECT_EQ(TextAt(21, 9, " SIN() COS() TAN() ASIN() ACOS() ATAN()"),
            " SIN() COS() TAN() ASIN() ACOS() ATAN()");
  EXPECT_EQ(TextAt(29, 10, " SQRT() LN() LOG() EXP()"), " SQRT() LN() LOG() EXP()");
  // Only the user equation names the constants.
  EXPECT_EQ(Cells(12, 2, 79), std::string(78, ' '));
  // The input box on rows 16 to 24 with the present transpose.
  EXPECT_EQ(Cells(16, 2, 4), "┌──");
  EXPECT_EQ(Cells(24, 78, 79), "─┘");
  EXPECT_EQ(TextAt(5, 17, "Present equation is ..."), "Present equation is ...");
  EXPECT_EQ(Cells(18, 5, 10), "Y = Y ");
  EXPECT_EQ(TextAt(5, 21, "use above equation (Y/N)? "), "use above equation (Y/N)? ");
}

TEST_F(DefineEquationTest, UserEquationPageNamesTheConstants) {
  EXPECT_FALSE(Define('E'));  // no present equation: stops in the line input
  EXPECT_EQ(TextAt(32, 5, "Y = function of X"), "Y = function of X");
  EXPECT_EQ(TextAt(20, 12, "Optimizable constants are C0,C1,C2,...,C9"),
            "Optimizable constants are C0,C1,C2,...,C9");
  EXPECT_EQ(Cells(13, 13, 68), "┌" + Repeat("─", 54) + "┐");
  EXPECT_EQ(Cells(14, 13, 68), "│ for example...    Y = C0 * X  +  2.1E2 * SIN(C1 / X) │");
  EXPECT_EQ(Cells(15, 13, 13), "└");
  // No present-equation question: straight to the input.
  EXPECT_EQ(Cells(17, 3, 78), std::string(76, ' '));
  EXPECT_EQ(TextAt(5, 21, "Input your equation..."), "Input your equation...");
  EXPECT_EQ(Cells(22, 5, 8), "Y = ");
  EXPECT_EQ(console.Screen().CursorColumn(), 9);
  EXPECT_EQ(console.Screen().CursorRow(), 22);
}

TEST_F(DefineEquationTest, GoodTransposeIsStoredAndShownBackUpperCased) {
  backend.Type("n");
  Answer("x**2");
  ASSERT_TRUE(Define('X'));
  EXPECT_FALSE(wb.CompileError);
  EXPECT_EQ(wb.XdataTranspose, "X^ 2");
  EXPECT_EQ(Listing(wb.XTransposeCode), "0 11 ^");
  EXPECT_EQ(wb.XTransposeCode.Literal[11], 2.0);

  EXPECT_FALSE(Define('X'));
  EXPECT_EQ(TextAt(28, 5, "X = function of X and/or Y"), "X = function of X and/or Y");
  EXPECT_EQ(Cells(18, 5, 13), "X = X^ 2 ");
}

TEST_F(DefineEquationTest, AnyKeyButNKeepsAndRecompilesThePresentText) {
  wb.YdataTranspose = "ln(y)";  // as a data file might leave it
  backend.Type("y");
  ASSERT_TRUE(Define('Y'));
  EXPECT_FALSE(wb.CompileError);
  EXPECT_EQ(wb.YdataTranspose, "LN(Y)");
  EXPECT_EQ(Listing(wb.YTransposeCode), "100 LN");
}

TEST_F(DefineEquationTest, BadDefinitionShowsItsMessagesAndKeepsTheOldFormula) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "y/x"));
  const int bells = backend.Bells();
  backend.Type("N");
  Answer("y*c0");
  EXPECT_FALSE(Define('Y'));  // stops at the notice
  EXPECT_EQ(Cells(2, 2, 79), "Unrecognized variable --> C0" + std::string(50, ' '));
  EXPECT_EQ(TextAt(2, 3, "Unrecognized variable --> C0"), "Unrecognized variable --> C0");
  // The description above the input box is gone with the message area.
  EXPECT_EQ(Cells(3, 30, 79), std::string(50, ' '));
  EXPECT_EQ(TextAt(23, 12, ">>> ERROR IN FUNCTION DEFINITION <<<"),
            ">>> ERROR IN FUNCTION DEFINITION <<<");
  EXPECT_EQ(TextAt(29, 14, "Hit Any Key to Continue"), "Hit Any Key to Continue");
  EXPECT_EQ(Cells(11, 21, 22), "▄▄");
  EXPECT_EQ(Cells(12, 21, 21), "█");
  EXPECT_GT(backend.Bells(), bells);
  EXPECT_TRUE(wb.CompileError);
  EXPECT_EQ(wb.YdataTranspose, "Y/X");

  backend.Type("n");
  Answer("y*c0");
  backend.Press(' ');
  ASSERT_TRUE(Define('Y'));
  EXPECT_TRUE(wb.CompileError);
  EXPECT_EQ(wb.YdataTranspose, "Y/X");
  EXPECT_EQ(Listing(wb.YTransposeCode), "100 0 /");
}

TEST_F(DefineEquationTest, EmptyAnswerIsAnError) {
  wb.SuppressDataWarnings = true;
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "c0*x"));
  wb.NoEquation = true;
  backend.Type("n");
  Answer("   ");
  EXPECT_FALSE(Define('E'));
  EXPECT_EQ(TextAt(23, 12, ">>> ERROR IN FUNCTION DEFINITION <<<"),
            ">>> ERROR IN FUNCTION DEFINITION <<<");
  EXPECT_EQ(wb.UserEquation, "C0*X");
  EXPECT_TRUE(wb.NoEquation);
}

TEST_F(DefineEquationTest, UserEquationGoesOnToTheConstantsScreen) {
  wb.ConstantUsedSaved.fill(false);
  Answer("c0*exp(c1*x)+c2");
  EXPECT_FALSE(Define('E'));  // waits in the constants screen's menu
  EXPECT_EQ(TextAt(24, 1, " INITIALIZE CONSTANTS IN EQUATION "),
            " INITIALIZE CONSTANTS IN EQUATION ");
  EXPECT_EQ(wb.UserEquation, "C0*EXP(C1*X)+C2");
  EXPECT_EQ(Listing(wb.UserEquationCode), "1 2 0 * EXP * 3 +");
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_EQ(wb.ConstantCount, 3);
  EXPECT_EQ(wb.ConstantUsedSaved, (std::array<bool, kConstants>{true, true, true}));

  // Left with Esc: the equation stays stored, CompileError tells the caller
  // that no fit is to follow.
  backend.Type("n");
  Answer("c0*x");
  backend.Press(27);
  EXPECT_TRUE(Define('E'));
  EXPECT_EQ(wb.UserEquation, "C0*X");
  EXPECT_TRUE(wb.CompileError);
}

TEST_F(DefineEquationTest, EquationWithoutConstantsWarnsForACurveFit) {
  Answer("x+1");
  // The warning is no error: the equation is stored and the constants
  // screen follows (drawn over the message area).
  EXPECT_FALSE(Define('E'));
  EXPECT_EQ(wb.UserEquation, "X+1");
  EXPECT_FALSE(wb.CompileError);
  EXPECT_EQ(wb.ConstantCount, 0);
  EXPECT_EQ(TextAt(57, 12, "Choose Option"), "Choose Option");
}

TEST_F(DefineEquationTest, LongTextFillsTheTwoRowField) {
  const std::string text = "X+" + std::string(158, '1');
  backend.Type("n");
  Answer(text);
  ASSERT_TRUE(Define('X'));
  EXPECT_FALSE(wb.CompileError);
  EXPECT_EQ(wb.XdataTranspose, text);
  // After the input the field shows the text from its start.
  EXPECT_EQ(Cells(22, 5, 78), "X = " + text.substr(0, 70));
  EXPECT_EQ(Cells(23, 9, 78), text.substr(70, 70));

  // Shown back whole on three rows.
  EXPECT_FALSE(Define('X'));
  EXPECT_EQ(Cells(18, 9, 78), text.substr(0, 70));
  EXPECT_EQ(Cells(19, 9, 78), text.substr(70, 70));
  EXPECT_EQ(Cells(20, 9, 78), text.substr(140) + std::string(50, ' '));
}

}  // namespace
}  // namespace velmor::testing
