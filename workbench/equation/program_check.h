#pragma once
// Whether a compiled program makes exactly one value: every operator finds
// its operands on the stack, no marker of a bracket reached the program,
// and one value is left at the end. The compiler does not check this (the
// evaluator reports it, as a math error, when it runs the program).

#include "workbench/state/compiled_expression.h"

namespace velmor {

bool MakesOneValue(const CompiledExpression& code);

}  // namespace velmor
