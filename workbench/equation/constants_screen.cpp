#include "workbench/equation/constants_screen.h"

namespace velmor {

// The user-defined fit is not built yet: leaving the screen at once is the
// same as leaving it with Esc, so no fit is started.
void ConstantsScreen(Workbench& wb) {
  wb.CompileError = true;
}

}  // namespace velmor
