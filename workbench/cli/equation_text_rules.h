#pragma once
// The rules for an equation typed on the command line, before the
// workbench's compiler sees it:
// - a sign before a name or a bracket, which the workbench refuses,
//   negates the power that follows it, as in ordinary notation
//   ("EXP(-C1*X)"; "-X^2" is -(X^2)); a text the workbench accepts keeps its
//   meaning (a sign before a number is part of the number: "-2^2" is 4);
// - an expression that does not alternate operands and operators (a
//   trailing operator, two operands side by side as in "C0 X", a bracket
//   that is not closed, a function right after "^" or another function
//   without a bracket, an "=" after the leading "Y =") is refused with its
//   position;
// - the text the workbench stores (with the signs written as "(0-...)") is
//   at most 160 characters, the length its data file keeps.
// Data files and the interactive program read equations as they always did.

#include <string>

namespace velmor::cli {

// The workbench's longest formula.
constexpr std::size_t kFormulaLimit = 160;

// The workbench form of `typed` in `stored`, or false with the problem said
// (positions count the characters of `typed` from 1, plus `offset`: where
// typed begins in what the user wrote).
bool CommandLineEquation(const std::string& typed, std::string& stored, std::string& problem,
                         std::size_t offset = 0);

}  // namespace velmor::cli
