// Every kind of active equation, of formula and of spline is handled wherever the
// program switches on it: the switches name every kind and have no default,
// so -Wswitch (an error here) names a kind left out; this test holds the
// lists of kinds to the enumerations and checks that each is told apart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "workbench/equation/formula_mode.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/spline/spline_fit.h"
#include "workbench/spline/spline_kind.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr EquationForm kEveryKind[] = {kLinearCombination, kUserDefined, kSpline};
static_assert(std::size(kEveryKind) == kEquationForms);
static_assert(static_cast<int>(kEveryKind[kEquationForms - 1]) == kEquationForms - 1,
              "the last kind is the last enumerator");

TEST(EquationKinds, EachKindHasANameOfItsOwn) {
  std::set<std::string> names;
  for (const EquationForm kind : kEveryKind) {
    const std::string name = EquationFormName(kind);
    EXPECT_NE(name, "unknown") << static_cast<int>(kind);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), std::size(kEveryKind));
}

constexpr SplineKind kEverySplineKind[] = {SplineKind::kCubic, SplineKind::kTensioned,
                                           SplineKind::kPointToPoint};
static_assert(std::size(kEverySplineKind) == kSplineKinds);
static_assert(static_cast<int>(kEverySplineKind[kSplineKinds - 1]) == kSplineKinds - 1,
              "the last spline kind is the last enumerator");

// The menu letters and the points each kind takes, as the Spline Options
// menu and its notices show them.
TEST(EquationKinds, EachSplineKindHasItsMenuLetterBothWays) {
  struct Case {
    SplineKind kind;
    char letter;
    int least_points;
  };
  const Case cases[] = {{SplineKind::kCubic, 'C', 4},
                        {SplineKind::kTensioned, 'T', 4},
                        {SplineKind::kPointToPoint, 'P', 2}};
  static_assert(std::size(cases) == kSplineKinds);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(LetterOfSplineKind(c.kind), c.letter);
    SplineKind kind = SplineKind::kCubic;
    ASSERT_TRUE(SplineKindOfLetter(c.letter, kind));
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(LeastSplinePoints(c.kind), c.least_points);
  }
}

TEST(EquationKinds, OtherKeysAreNoSplineKind) {
  for (const int key : {0, 27, int{'<'}, int{'c'}, int{'D'}, int{'X'}}) {
    SplineKind kind = SplineKind::kTensioned;
    EXPECT_FALSE(SplineKindOfLetter(key, kind)) << key;
    EXPECT_EQ(kind, SplineKind::kTensioned);
  }
}

constexpr FormulaMode kEveryFormulaMode[] = {FormulaMode::kUserEquation, FormulaMode::kXTranspose,
                                             FormulaMode::kYTranspose};
static_assert(std::size(kEveryFormulaMode) == kFormulaModes);
static_assert(static_cast<int>(kEveryFormulaMode[kFormulaModes - 1]) == kFormulaModes - 1,
              "the last formula mode is the last enumerator");

TEST(EquationKinds, EachFormulaModeHasItsLetterBothWays) {
  const std::pair<FormulaMode, char> cases[] = {{FormulaMode::kUserEquation, 'E'},
                                                {FormulaMode::kXTranspose, 'X'},
                                                {FormulaMode::kYTranspose, 'Y'}};
  static_assert(std::size(cases) == kFormulaModes);
  for (const auto& [mode, letter] : cases) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(LetterOfFormulaMode(mode), letter);
    FormulaMode read = FormulaMode::kYTranspose;
    ASSERT_TRUE(FormulaModeOfLetter(letter, read));
    EXPECT_EQ(read, mode);
  }
  FormulaMode untouched = FormulaMode::kXTranspose;
  for (const int key : {0, int{'e'}, int{'x'}, int{'C'}}) {
    EXPECT_FALSE(FormulaModeOfLetter(key, untouched)) << key;
    EXPECT_EQ(untouched, FormulaMode::kXTranspose);
  }
}

}  // namespace
}  // namespace velmor
