#pragma once
// The box of constants on the screens of the user-defined fit: one line per
// used constant with its value and, on the curve-fitting path, the relative
// size of its last search step. Drawn whole at iterations 0 and 1; later only
// the values and the iteration number in the title are rewritten.

#include <cstdint>
#include <string>

#include "workbench/state/workbench.h"

namespace velmor {

// The step figure shown after " +/- ": 1000 times step / |constant|, to two
// decimals and at most 10^7, cut to its first six characters, then "%".
std::string RelativeStepText(double step, double constant);

// The box at column 4, rows 10 on, for the constants in ConstantUsed with the
// steps of wb.Pattern, as at sweep `iteration`.
void ShowConstants(Workbench& wb, std::int32_t iteration);

}  // namespace velmor
