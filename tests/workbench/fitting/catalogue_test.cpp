// The catalogue's names and values, the inverse Y transform and the texts
// of terms and equations.

#include "workbench/fitting/catalogue.h"

#include <cmath>

#include "fitting_fixture.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/term_value.h"

namespace velmor::testing {
namespace {

// Codes start at 1 and the arrays at 0, hence code - 1. The last listed code of each kind already
// has the placeholder as its name, and codes outside the list get the same text.
TEST(CatalogueNames, EveryCodeHasItsNameAndOutsideCodesArePlaceholders) {
  const char* functions[] = {"1.0", "x",   "x^2", "x^3",   "x^4",    "x^5",
                             "x^6", "x^7", "x^8", "ln(x)", "exp(x)", "TBD"};
  for (int code = 1; code <= 12; ++code) EXPECT_EQ(FunctionName(code), functions[code - 1]);
  const char* xtrans[] = {"x",       "1/x",      "ln(x)",    "exp(x)", "1/ln(x)",
                          "ln(1/x)", "1/exp(x)", "exp(1/x)", "TBD(x)"};
  const char* ytrans[] = {"y",       "1/y",      "ln(y)",    "exp(y)", "1/ln(y)",
                          "ln(1/y)", "1/exp(y)", "exp(1/y)", "TBD(y)"};
  for (int code = 1; code <= 9; ++code) {
    EXPECT_EQ(XtranName(code), xtrans[code - 1]);
    EXPECT_EQ(YtranName(code), ytrans[code - 1]);
  }
  EXPECT_EQ(FunctionName(0), "TBD");
  EXPECT_EQ(FunctionName(100), "TBD");
  EXPECT_EQ(XtranName(42), "TBD(x)");
  EXPECT_EQ(YtranName(-1), "TBD(y)");
}

// The value is what comes back even when usable is false: a replacement or limited number, not NaN
// or infinity.
struct TransformCase {
  int code;
  double x;
  double value;
  bool usable;
};

TEST(TransformValues, EachCodeAndItsDomainErrors) {
  const double e = std::exp(1.0);
  const TransformCase cases[] = {
      {1, -3.0, -3.0, true},
      {2, 4.0, 0.25, true},
      {2, 0.0, 1e100, false},
      {3, e, 1.0, true},
      {3, -1.0, -100.0, false},
      {4, 1.0, e, true},
      {4, 90.0, std::exp(85.0), false},
      {5, e, 1.0, true},
      {5, 1.0, 1e100, false},  // 1 / ln 1
      {6, 1.0 / e, 1.0, true},
      {6, 0.0, std::log(1e100), false},  // ln of the replacement of 1/0
      {7, 0.0, 1.0, true},
      {8, 1.0, e, true},
      {9, 7.5, 7.5, true},
      {55, 7.5, 7.5, true},
  };
  for (const auto& c : cases) {
    bool flag = false;
    const TermValue t = TransformValue(c.code, c.x, flag);
    // The tolerance is absolute up to 1 and relative above it, since exp(85) is about 8e36 and
    // could not be matched to 1e-12.
    EXPECT_NEAR(t.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
        << "code " << c.code << " at " << c.x;
    EXPECT_EQ(t.usable, c.usable) << "code " << c.code << " at " << c.x;
    // Starting from a clear flag, a domain error shows in both places: the flag is raised and the
    // value is marked unusable.
    EXPECT_EQ(flag, !c.usable) << "code " << c.code << " at " << c.x;
  }
}

// The flag is never cleared by the call, so an error in an earlier step carries through to the
// result. Callers must start with it false.
TEST(TransformValues, AFlagRaisedBeforeMakesTheValueUnusable) {
  bool flag = true;
  EXPECT_FALSE(TransformValue(1, 2.0, flag).usable);
  EXPECT_TRUE(flag);
}

// Here u is the argument after the X transform: function 3 with transform 2 squares 1/x.
struct FunctionCase {
  int code;
  double u;
  double value;
  bool usable;
};

// Codes 2 to 9 raise u to the power code - 1, so code 4 at -2 gives -8. The exponential holds its
// argument within -100..100, and 100.5 gives exp(100).
TEST(FunctionValues, PowersLogarithmAndExponentialWithTheirOwnLimits) {
  const FunctionCase cases[] = {
      {1, 123.0, 1.0, true},
      {2, -2.5, -2.5, true},
      {3, 3.0, 9.0, true},
      {4, -2.0, -8.0, true},
      {9, 2.0, 256.0, true},
      {10, std::exp(2.0), 2.0, true},
      {10, 0.0, -100.0, false},
      {10, -4.0, -100.0, false},
      {11, 0.0, 1.0, true},
      {11, 95.0, std::exp(95.0), true},  // beyond the guarded exponential's 85
      {11, 100.5, std::exp(100.0), false},
      {11, -100.5, std::exp(-100.0), false},
      {12, 5.0, 1.0, true},
      {77, 5.0, 1.0, true},
  };
  for (const auto& c : cases) {
    bool flag = false;
    const TermValue t = FunctionValue(c.code, c.u, flag);
    EXPECT_NEAR(t.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
        << "code " << c.code << " at " << c.u;
    EXPECT_EQ(t.usable, c.usable) << "code " << c.code << " at " << c.u;
    // Unlike the transforms, these limits mark only the value as unusable and leave the flag
    // alone.
    EXPECT_FALSE(flag) << "code " << c.code << " at " << c.u;
  }
}

// The eighth power of 1e20 is 1e160, which a double can still hold, so the 1e100 returned is a
// limit of the function's own.
TEST(FunctionValues, AnOverflowingPowerRaisesTheFlag) {
  bool flag = false;
  const TermValue t = FunctionValue(9, 1e20, flag);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(t.usable);
  EXPECT_EQ(t.value, 1e100);
}

TEST(InverseYTransform, UndoesEveryForwardTransform) {
  for (int code = 1; code <= 9; ++code) {
    // The values are positive and none is 1, because ln(1) is 0 and its reciprocal could not be
    // undone.
    for (double y : {0.3, 1.7, 2.2}) {
      bool flag = false;
      const double v = TransformValue(code, y, flag).value;
      EXPECT_NEAR(UntransformY(code, v, flag), y, 1e-12) << "code " << code << " y " << y;
      EXPECT_FALSE(flag) << "code " << code << " y " << y;
    }
  }
  // The flag stays raised once set, so it is cleared before each further call to show what that
  // call does.
  bool flag = false;
  EXPECT_EQ(UntransformY(2, 0.0, flag), 1e100);
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(UntransformY(4, -1.0, flag), -100.0);  // ln of a non-positive value
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(UntransformY(31, -1.0, flag), -1.0);
  EXPECT_FALSE(flag);
}

// The constant function gives an empty text whatever its transform, and the powers put the
// transform in brackets. An unknown function gives "error", while an unknown transform keeps its
// placeholder name.
TEST(TermTexts, ByFunctionAndTransform) {
  struct Case {
    int function, xtran;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, ""},        {1, 5, ""},          {2, 1, "x"},       {2, 8, "exp(1/x)"},
      {3, 2, "(1/x)^2"}, {9, 3, "(ln(x))^8"}, {10, 1, "ln(x)"},  {11, 6, "exp(ln(1/x))"},
      {12, 1, "error"},  {0, 1, "error"},     {2, 20, "TBD(x)"},
  };
  for (const auto& c : cases) EXPECT_EQ(TermText(c.function, c.xtran), c.text);
}

TEST_F(FittingTest, EquationTextsOfRows) {
  // Each pair is a function and its X transform. The constant's empty text still follows the blank
  // after c1, which explains the two blanks in "c1  + c2 x".
  Candidate(1, 1, {{1, 1}, {2, 1}});
  Candidate(2, 3, {{1, 1}, {2, 1}, {10, 1}});
  Candidate(3, 2, {{3, 2}});
  Candidate(4, 7, {{2, 3}, {1, 1}});
  EXPECT_EQ(EquationText(wb, 1), "y = c1  + c2 x");
  EXPECT_EQ(EquationText(wb, 2), "ln(y) = c1  + c2 x + c3 ln(x)");
  EXPECT_EQ(EquationText(wb, 3), "1/y = c1 (1/x)^2");
  EXPECT_EQ(EquationText(wb, 4), "1/exp(y) = c1 ln(x) + c2 ");
  EXPECT_EQ(EquationText(wb, 0), " ");
  EXPECT_EQ(EquationText(wb, 5), " ");
  // Row 4 is still filled in, but rows beyond CandidateCount count as absent and give a single
  // blank, like row 0.
  wb.CandidateCount = 3;
  EXPECT_EQ(EquationText(wb, 4), " ");
}

TEST_F(FittingTest, EquationTextsStopAt160Characters) {
  // The left side takes 11 characters, the nine terms 15 each and the eight plus signs with their
  // blanks 3 each: 170 in all, so the last 10 are cut off.
  Candidate(1, 7, {{9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}});
  const std::string text = EquationText(wb, 1);
  EXPECT_EQ(text.size(), 160u);
  EXPECT_EQ(text.substr(0, 31), "1/exp(y) = c1 (exp(1/x))^8 + c2");
}

}  // namespace
}  // namespace velmor::testing
