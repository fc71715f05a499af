/*
 * Turns formula text into a stored program through the parser's scratch state: the text goes into
 * LineBuffer, is tokenized there and compiled, and the text and WorkCode are then copied into the
 * slot the mode selects. CompileError in the equation carries the verdict between these steps and
 * decides whether the copy is made.
 */
#include "workbench/equation/stored_formula.h"

#include <utility>

#include "workbench/equation/compiler.h"
#include "workbench/equation/tokenizer.h"

namespace velmor {

void StoreCompiledFormula(const ParserState& parser, EquationState& equation, FormulaMode mode) {
  switch (mode) {
    case FormulaMode::kXTranspose:
      equation.XdataTranspose = parser.LineBuffer;
      equation.XTransposeCode = parser.WorkCode;
      break;
    case FormulaMode::kYTranspose:
      equation.YdataTranspose = parser.LineBuffer;
      equation.YTransposeCode = parser.WorkCode;
      break;
    case FormulaMode::kUserEquation:
      equation.UserEquation = parser.LineBuffer;
      equation.UserEquationCode = parser.WorkCode;
      // StartPatternSearch takes ConstantUsed back from this copy, so the flags must be saved
      // together with the program they describe.
      equation.ConstantUsedSaved = equation.ConstantUsed;
      break;
  }
}

bool CompileStoredFormula(ParserState& parser, EquationState& equation, bool suppress_warnings,
                          FormulaMode mode, std::string text, CompileOutcome* outcome) {
  equation.CompileError = false;
  // The text arrives as a copy, so the overload below can pass the slot's own string: tokenizing
  // rewrites LineBuffer in place without touching the slot.
  parser.LineBuffer = std::move(text);
  TokenizeExpression(parser);
  CompileOutcome found = CompileExpression(parser, equation, mode, suppress_warnings);
  // Handed over before the error test, so that the caller also gets the messages of a failed
  // compile.
  if (outcome != nullptr) *outcome = std::move(found);
  if (equation.CompileError) return false;
  StoreCompiledFormula(parser, equation, mode);
  return true;
}

bool CompileStoredFormula(ParserState& parser, EquationState& equation, bool suppress_warnings,
                          FormulaMode mode, CompileOutcome* outcome) {
  switch (mode) {
    case FormulaMode::kXTranspose:
      return CompileStoredFormula(parser, equation, suppress_warnings, mode,
                                  equation.XdataTranspose, outcome);
    case FormulaMode::kYTranspose:
      return CompileStoredFormula(parser, equation, suppress_warnings, mode,
                                  equation.YdataTranspose, outcome);
    case FormulaMode::kUserEquation:
      break;
  }
  return CompileStoredFormula(parser, equation, suppress_warnings, mode, equation.UserEquation,
                              outcome);
}

void CompileDefaultTransposes(ParserState& parser, EquationState& equation,
                              bool suppress_warnings) {
  equation.CompileError = false;
  CompileStoredFormula(parser, equation, suppress_warnings, FormulaMode::kXTranspose);
  CompileStoredFormula(parser, equation, suppress_warnings, FormulaMode::kYTranspose);
}

}  // namespace velmor
