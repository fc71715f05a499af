#pragma once
// The operators and functions of the formula language: their names, their
// priorities on the compiler's operator stack and the codes the evaluator
// runs. Codes below kFirstUnaryCode take two operands, the others one.

#include <string_view>

namespace velmor {

enum OperatorCode : int {
  kOpAssign = 0,
  kOpAdd = 1,
  kOpSubtract = 2,
  kOpMultiply = 3,
  kOpDivide = 4,
  kOpPower = 5,
  kOpTan = 6,
  kOpSin = 7,
  kOpCos = 8,
  kOpAtan = 9,
  kOpAsin = 10,
  kOpAcos = 11,
  kOpSqrt = 12,
  kOpLn = 13,
  kOpExp = 14,
  kOpLog = 15,
  // The parentheses have no evaluation code of their own; these two only
  // mark them on the compiler's stack. Should one reach a program (as in
  // '(X=2)', where "=" pops the "("), the evaluator treats it as malformed.
  kOpOpenParen = 16,
  kOpCloseParen = 17,
};

constexpr int kFirstUnaryCode = kOpTan;
constexpr int kLastEvaluatedCode = kOpLog;

constexpr int kPriorityOpenParen = 0;
constexpr int kPriorityCloseParen = 1;

struct OperatorInfo {
  std::string_view Name;
  int Priority;
  int Code;
};

// Looks a token text up in the operator and function list; nullptr when the
// whole text is not one of the names.
const OperatorInfo* FindOperator(std::string_view text);

// The name of an operator code, for listings and tests ("?" when unknown).
std::string_view OperatorName(int code);

}  // namespace velmor
