#pragma once
// Compiling a tokenized formula to a postfix program. Modes: the user
// equation (X and the constants C0..C9) and the X and Y transposes (X and
// Y). The compiler's messages are returned in order; any message but the
// no-constants warning sets CompileError, which the caller clears
// beforehand. On success the program is in the parser's WorkCode.

#include "workbench/equation/compile_messages.h"
#include "workbench/equation/formula_mode.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/parser_state.h"

namespace velmor {

// Compiles the tokens of parser.LineBuffer (TokenizeExpression first) into
// parser.WorkCode. Of the equation it writes CompileError and, for the user
// equation, ConstantUsed and ConstantCount. suppress_warnings (the
// workbench's SuppressDataWarnings) leaves out the no-constants warning.
CompileOutcome CompileExpression(ParserState& parser, EquationState& equation, FormulaMode mode,
                                 bool suppress_warnings);

}  // namespace velmor
