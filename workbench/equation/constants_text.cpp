#include "workbench/equation/constants_text.h"

#include <cmath>
#include <cstddef>

#include "platform/text/number_reader.h"
#include "workbench/numeric/guarded.h"
#include "workbench/numeric/number_format.h"

namespace velmor {
namespace {

constexpr double kLargestRatio = 1e9;

}  // namespace

std::string RelativeStepText(double step, double constant) {
  // A figure on the screen: a constant at 0 is no arithmetic error of the
  // equation, so it does not reach the math error notice.
  bool display_only = false;
  double r = std::fabs(GuardedDivide(100000.0 * step, constant, display_only));
  if (r > kLargestRatio) r = kLargestRatio;
  r = std::round(r) / 100.0;
  std::string text = NumberText(r);
  platform::StripLeadingSpaces(text);
  return text.substr(0, 6) + "%";
}

std::vector<ConstantLine> ConstantLines(const EquationState& equation, const PatternSearch& search,
                                        bool with_steps) {
  std::vector<ConstantLine> lines;
  for (std::size_t c = 0; c < static_cast<std::size_t>(kConstants); ++c) {
    if (!equation.ConstantUsed[c]) continue;
    const double value = equation.UserConstant[c];
    std::string text = NumberText(value);
    platform::StripLeadingSpaces(text);
    if (with_steps) text += " +/- " + RelativeStepText(search.FitStep[lines.size() + 1], value);
    lines.push_back({"c" + std::to_string(c), text});
  }
  return lines;
}

}  // namespace velmor
