#pragma once
// Compiling a tokenized formula to a postfix program. Modes: 'E' the user
// equation (X and the constants C0..C9), 'X' and 'Y' the transposes (X and
// Y). Compile messages go to the current text window, one per line; any
// message but the no-constants warning sets CompileError, which the caller
// clears beforehand. On success the program is in the parser's WorkCode.

#include "workbench/state/workbench.h"

namespace velmor {

// Compiles the tokens of wb.Parser.LineBuffer (TokenizeExpression first).
void CompileExpression(Workbench& wb, char mode);

}  // namespace velmor
