#pragma once
// The tokenizer's and compiler's working state: the text being tokenized,
// its token table and the program the compiler writes. The data-file reader
// shares the tokenizer, so this lives in the workbench state.

#include <array>
#include <string>

#include "workbench/state/compiled_expression.h"

namespace velmor {

constexpr int kMaxTokens = 80;

enum TokenClassCode : int { kTokenNone = 0, kTokenName = 1, kTokenNumber = 2, kTokenOperator = 3 };

struct Token {
  int TokenStart = 0;  // 1-based positions in LineBuffer
  int TokenEnd = 0;
  int TokenClass = kTokenNone;
  int TokenValue = 0;     // operand slot of a name, operator code of an operator
  int TokenPriority = 0;  // of an operator
  double TokenNumber = 0.0;
};

struct ParserState {
  std::string LineBuffer;                          // at most 160 characters
  std::array<Token, kMaxTokens + 1> TokenTable{};  // tokens 1..TokenCount
  int TokenCount = 0;
  // Set by the tokenizer when the text makes more tokens than the table
  // holds; the table then holds the first kMaxTokens of them.
  bool TokenOverflow = false;
  CompiledExpression WorkCode;
};

}  // namespace velmor
