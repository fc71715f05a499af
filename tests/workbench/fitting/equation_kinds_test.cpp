// Every kind of active equation is handled wherever the program switches on
// it: the switches name every kind and have no default, so -Wswitch (an
// error here) names a kind left out; this test holds the list of kinds to
// the enumeration and checks that each is told apart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "workbench/fitting/evaluate_active.h"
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

}  // namespace
}  // namespace velmor
