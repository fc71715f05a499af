#include "workbench/equation/stored_formula.h"

#include <utility>

#include "workbench/equation/compiler.h"
#include "workbench/equation/tokenizer.h"

namespace velmor {

void StoreCompiledFormula(Workbench& wb, char mode) {
  switch (mode) {
    case 'X':
      wb.XdataTranspose = wb.Parser.LineBuffer;
      wb.XTransposeCode = wb.Parser.WorkCode;
      break;
    case 'Y':
      wb.YdataTranspose = wb.Parser.LineBuffer;
      wb.YTransposeCode = wb.Parser.WorkCode;
      break;
    default:
      wb.UserEquation = wb.Parser.LineBuffer;
      wb.UserEquationCode = wb.Parser.WorkCode;
      wb.ConstantUsedSaved = wb.ConstantUsed;
      break;
  }
}

bool CompileStoredFormula(Workbench& wb, char mode, std::string text, CompileOutcome* outcome) {
  wb.CompileError = false;
  wb.Parser.LineBuffer = std::move(text);
  TokenizeExpression(wb);
  CompileOutcome found = CompileExpression(wb, mode);
  if (outcome != nullptr) *outcome = std::move(found);
  if (wb.CompileError) return false;
  StoreCompiledFormula(wb, mode);
  return true;
}

bool CompileStoredFormula(Workbench& wb, char mode, CompileOutcome* outcome) {
  switch (mode) {
    case 'X':
      return CompileStoredFormula(wb, mode, wb.XdataTranspose, outcome);
    case 'Y':
      return CompileStoredFormula(wb, mode, wb.YdataTranspose, outcome);
    default:
      return CompileStoredFormula(wb, mode, wb.UserEquation, outcome);
  }
}

void CompileDefaultTransposes(Workbench& wb) {
  wb.CompileError = false;
  CompileStoredFormula(wb, 'X');
  CompileStoredFormula(wb, 'Y');
}

}  // namespace velmor
