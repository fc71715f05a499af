/*
 * Walks a compiled program once, following only how deep its value stack would be; no value is
 * computed.
 */
#include "workbench/equation/program_check.h"

#include "workbench/equation/operators.h"

namespace velmor {

bool MakesOneValue(const CompiledExpression& code) {
  if (code.CodeLength < 1 || code.CodeLength > kMaxCodeLength) return false;
  int depth = 0;
  for (int i = 1; i <= code.CodeLength; ++i) {
    const int item = code.Code[static_cast<std::size_t>(i)];
    if (!code.CodeIsOperator[static_cast<std::size_t>(i)]) {
      ++depth;
      continue;
    }
    if (item < 0 || item > kLastEvaluatedCode) return false;
    const int needed = item < kFirstUnaryCode ? 2 : 1;
    if (depth < needed) return false;
    // An operator leaves one result: 2, 3, + takes the depth through 1, 2, 1.
    depth -= needed - 1;
  }
  return depth == 1;
}

}  // namespace velmor
