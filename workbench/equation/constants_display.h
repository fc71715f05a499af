#pragma once
// The box of constants on the screens of the user-defined fit, with the
// lines of ConstantLines. Drawn whole at iterations 0 and 1; later only
// the values and the iteration number in the title are rewritten.

#include <cstdint>

#include "workbench/equation/constants_text.h"
#include "workbench/state/workbench.h"

namespace velmor {

// The box at column 4, rows 10 on, for the constants in ConstantUsed with the
// steps of wb.Pattern, as at sweep `iteration`.
void ShowConstants(Workbench& wb, std::int32_t iteration);

}  // namespace velmor
