#pragma once
// Compiling a tokenized formula to a postfix program. Modes: the user
// equation (X and the constants C0..C9) and the X and Y transposes (X and
// Y). The compiler's messages are returned in order; any message but the
// no-constants warning sets CompileError, which the caller clears
// beforehand. On success the program is in the parser's WorkCode.

#include "workbench/equation/compile_messages.h"
#include "workbench/equation/formula_mode.h"
#include "workbench/state/workbench.h"

namespace velmor {

// Compiles the tokens of wb.Parser.LineBuffer (TokenizeExpression first).
CompileOutcome CompileExpression(Workbench& wb, FormulaMode mode);

}  // namespace velmor
