// Which compiled programs make exactly one value.
#include "workbench/equation/program_check.h"

#include "equation_fixture.h"

namespace velmor::testing {
namespace {

// Compiles each formula and asks MakesOneValue about the program without evaluating it. Malformed
// texts must compile without error too, since the check judges their programs: "X = X*2" leaves
// one value, "(X=2)" does not.
TEST_F(EquationTest, ProgramsThatMakeOneValue) {
  const struct {
    const char* text;
    bool one;
  } cases[] = {
      {"C0*X+C1", true}, {"SIN X^2", true}, {"X^-2", true}, {"X 2", false},
      {"X+", false},     {"+X", false},     {"SIN", false}, {"2^SIN(X)", false},
      {"(X=2)", false},  {"X = X*2", true}, {"()", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Compile(c.text, 'E');
    ASSERT_FALSE(wb.CompileError);
    EXPECT_EQ(MakesOneValue(wb.Parser.WorkCode), c.one);
  }
}

}  // namespace
}  // namespace velmor::testing
