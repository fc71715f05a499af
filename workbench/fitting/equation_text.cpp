/*
 * Turns a fitted equation's stored codes into readable text: the Y transform's name, then each
 * numbered constant with its TermText. The overload taking a row number checks it and passes the
 * row to the other.
 */
#include "workbench/fitting/equation_text.h"

#include <algorithm>

#include "workbench/fitting/catalogue.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"

namespace velmor {

std::string TermText(int function, int xtran) {
  const std::string name(XtranName(xtran));
  if (function == kFunctionOne) return "";
  if (function == kFunctionX) return name;
  // The power is cut from the function's name: "x^3" gives "^3", so with ln(x) the term reads
  // "(ln(x))^3".
  if (function >= kFunctionX2 && function <= kFunctionX8)
    return "(" + name + ")" + std::string(FunctionName(function).substr(1, 2));
  if (function == kFunctionLn) return "ln(" + name + ")";
  if (function == kFunctionExp) return "exp(" + name + ")";
  return "error";
}

std::string EquationText(const FitResults& fits, int row) {
  // The table size is tested too, so a count beyond it cannot lead outside the array.
  if (row < 1 || row > fits.CandidateCount || row > kCandidateRows) return " ";
  return EquationText(fits.Candidates[row]);
}

std::string EquationText(const CandidateRow& r) {
  std::string text = std::string(YtranName(r.Ytran)) + " = ";
  const int n = std::clamp(r.Nterms, 0, kMaxTerms);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) text += " + ";
    text += "c" + std::to_string(i) + " " + TermText(r.Function[i], r.Xtran[i]);
  }
  if (text.size() > static_cast<std::size_t>(kMaxText)) text.resize(kMaxText);
  return text;
}

}  // namespace velmor
