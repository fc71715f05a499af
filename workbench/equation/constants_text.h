#pragma once
// The lines of the box of constants on the screens of the user-defined fit:
// one per used constant, its name and its value and, on the curve-fitting
// path, the relative size of its last search step.

#include <string>
#include <vector>

#include "workbench/state/equation_state.h"
#include "workbench/state/pattern_search_state.h"

namespace velmor {

// The step figure shown after " +/- ": 1000 times step / |constant|, to two
// decimals and at most 10^7, cut to its first six characters, then "%".
std::string RelativeStepText(double step, double constant);

// "c3" and "1.5", or with its step "1.5 +/- 0.0123%".
struct ConstantLine {
  std::string name;
  std::string value;
};

// The constants in ConstantUsed, in the order C0..C9, with their values in
// UserConstant; with_steps adds the step of the search's entry for each
// (entry k for the k-th used constant).
std::vector<ConstantLine> ConstantLines(const EquationState& equation, const PatternSearch& search,
                                        bool with_steps);

}  // namespace velmor
