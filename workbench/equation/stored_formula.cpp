#include "workbench/equation/stored_formula.h"

#include <utility>

#include "workbench/equation/compiler.h"
#include "workbench/equation/tokenizer.h"

namespace velmor {

void StoreCompiledFormula(Workbench& wb, FormulaMode mode) {
  switch (mode) {
    case FormulaMode::kXTranspose:
      wb.XdataTranspose = wb.Parser.LineBuffer;
      wb.XTransposeCode = wb.Parser.WorkCode;
      break;
    case FormulaMode::kYTranspose:
      wb.YdataTranspose = wb.Parser.LineBuffer;
      wb.YTransposeCode = wb.Parser.WorkCode;
      break;
    case FormulaMode::kUserEquation:
      wb.UserEquation = wb.Parser.LineBuffer;
      wb.UserEquationCode = wb.Parser.WorkCode;
      wb.ConstantUsedSaved = wb.ConstantUsed;
      break;
  }
}

bool CompileStoredFormula(Workbench& wb, FormulaMode mode, std::string text,
                          CompileOutcome* outcome) {
  wb.CompileError = false;
  wb.Parser.LineBuffer = std::move(text);
  TokenizeExpression(wb);
  CompileOutcome found = CompileExpression(wb, mode);
  if (outcome != nullptr) *outcome = std::move(found);
  if (wb.CompileError) return false;
  StoreCompiledFormula(wb, mode);
  return true;
}

bool CompileStoredFormula(Workbench& wb, FormulaMode mode, CompileOutcome* outcome) {
  switch (mode) {
    case FormulaMode::kXTranspose:
      return CompileStoredFormula(wb, mode, wb.XdataTranspose, outcome);
    case FormulaMode::kYTranspose:
      return CompileStoredFormula(wb, mode, wb.YdataTranspose, outcome);
    case FormulaMode::kUserEquation:
      break;
  }
  return CompileStoredFormula(wb, mode, wb.UserEquation, outcome);
}

void CompileDefaultTransposes(Workbench& wb) {
  wb.CompileError = false;
  CompileStoredFormula(wb, FormulaMode::kXTranspose);
  CompileStoredFormula(wb, FormulaMode::kYTranspose);
}

}  // namespace velmor
