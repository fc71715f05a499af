#pragma once
// Splitting a formula or a data-file line into tokens. The text is the
// parser's LineBuffer, which is changed in place: "**" becomes "^ " and
// letters become upper case.

#include <string>

#include "workbench/state/parser_state.h"

namespace velmor {

void TokenizeExpression(ParserState& parser);

// The characters of token k (1-based) as they stand in the LineBuffer,
// blanks inside a joined token included.
std::string TokenText(const ParserState& parser, int k);

}  // namespace velmor
