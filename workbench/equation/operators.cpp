/*
 * Maps between token texts and operator codes by linear search of one constant table, which also
 * carries the priorities.
 */
#include "workbench/equation/operators.h"

#include <array>

namespace velmor {

namespace {

// The functions share priority 4 with "^", and "=" ranks below even the open parenthesis. A new
// row needs the array size raised too.
constexpr std::array<OperatorInfo, 18> kOperators{{
    {"=", -1, kOpAssign},
    {"(", kPriorityOpenParen, kOpOpenParen},
    {")", kPriorityCloseParen, kOpCloseParen},
    {"+", 2, kOpAdd},
    {"-", 2, kOpSubtract},
    {"*", 3, kOpMultiply},
    {"/", 3, kOpDivide},
    {"^", 4, kOpPower},
    {"TAN", 4, kOpTan},
    {"SIN", 4, kOpSin},
    {"COS", 4, kOpCos},
    {"ATAN", 4, kOpAtan},
    {"ASIN", 4, kOpAsin},
    {"ACOS", 4, kOpAcos},
    {"SQRT", 4, kOpSqrt},
    {"LN", 4, kOpLn},
    {"EXP", 4, kOpExp},
    {"LOG", 4, kOpLog},
}};

}  // namespace

// The match is exact and case-sensitive, so the text must already be upper case, as the tokenizer
// leaves it.
const OperatorInfo* FindOperator(std::string_view text) {
  for (const OperatorInfo& op : kOperators) {
    if (op.Name == text) return &op;
  }
  return nullptr;
}

std::string_view OperatorName(int code) {
  for (const OperatorInfo& op : kOperators) {
    if (op.Code == code) return op.Name;
  }
  return "?";
}

}  // namespace velmor
