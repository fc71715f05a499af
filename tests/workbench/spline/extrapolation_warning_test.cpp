// The warning line after a spline was evaluated outside the data range.

#include "workbench/spline/extrapolation_warning.h"

#include "spline_fixture.h"

namespace velmor::testing {
namespace {

class ExtrapolationWarningTest : public SplineTest {
 protected:
  ExtrapolationWarningTest() {
    Points({{0, 0}, {1, 1}, {2, 0}});
    Build('P');
    console.Screen().ClearWindow();
  }
};

TEST_F(ExtrapolationWarningTest, OutsideTheDataTheBottomRowWarns) {
  At(2.5);
  ExtrapolationWarning(wb);
  const std::string text = " WARNING... Spline Extrapolation NOT Recommended ";
  EXPECT_EQ(Row(25), std::string(15, ' ') + text + std::string(16, ' '));
  EXPECT_EQ(At(16, 25).Background(), 7);
  EXPECT_EQ(At(16, 25).Foreground(), 0);
  EXPECT_EQ(At(64, 25).Background(), 7);
  EXPECT_EQ(At(65, 25).Background(), 1);  // only the text is reversed
  EXPECT_EQ(At(15, 25).Background(), 1);
  EXPECT_EQ(backend.Bells(), 1);
  // The colours after it are the normal ones again.
  EXPECT_EQ(console.Screen().Attribute(), 0x1F);
}

TEST_F(ExtrapolationWarningTest, InsideTheDataNothingHappens) {
  At(-1);  // an earlier evaluation outside does not count
  At(1.5);
  ExtrapolationWarning(wb);
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(backend.Bells(), 0);
}

}  // namespace
}  // namespace velmor::testing
