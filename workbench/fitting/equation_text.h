#pragma once
// How a fitted linear combination reads on screen, on paper and in files.

#include <string>

namespace velmor {

struct FitResults;
struct CandidateRow;

// One term without its coefficient: "" for the constant, the X transform's
// name for x, "(name)^2".."(name)^8", "ln(name)", "exp(name)"; "error" for
// function codes outside 1..11.
std::string TermText(int function, int xtran);

// "ln(y) = c1  + c2 x + c3 ln(x)" for candidate row `row` of the fits; a
// single blank for a row outside 1..CandidateCount. At most 160 characters.
std::string EquationText(const FitResults& fits, int row);
// The same for a row of any table.
std::string EquationText(const CandidateRow& row);

}  // namespace velmor
