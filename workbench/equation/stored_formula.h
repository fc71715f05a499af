#pragma once
// Compiling the stored formulas outside the DEFINE EQUATION screen: at
// start-up and when a data file brings its transposes and user equation.
// They work on the parser's scratch state and the equation's formulas; the
// overloads on a Workbench hand in its parser, its equation and its
// SuppressDataWarnings.

#include <string>
#include <utility>

#include "workbench/equation/compile_messages.h"
#include "workbench/equation/formula_mode.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/parser_state.h"
#include "workbench/state/workbench.h"

namespace velmor {

// Copies text into the LineBuffer, tokenizes it and compiles it in the mode
// (CompileError is cleared first; the compiler's messages go to
// *outcome when given; suppress_warnings leaves out the no-constants
// warning). On success the program and the upper-cased text go into the
// mode's slot (UserEquation / XdataTranspose / YdataTranspose and their
// code), for the user equation with ConstantUsedSaved := ConstantUsed, and
// the result is true. On failure the slot keeps its previous text and
// program and CompileError stays set.
bool CompileStoredFormula(ParserState& parser, EquationState& equation, bool suppress_warnings,
                          FormulaMode mode, std::string text, CompileOutcome* outcome = nullptr);

// The same for the mode's own stored text.
bool CompileStoredFormula(ParserState& parser, EquationState& equation, bool suppress_warnings,
                          FormulaMode mode, CompileOutcome* outcome = nullptr);

// Start-up: compiles XdataTranspose and then YdataTranspose.
void CompileDefaultTransposes(ParserState& parser, EquationState& equation, bool suppress_warnings);

// Puts the LineBuffer and WorkCode into the mode's slot (and for the user
// equation saves ConstantUsed into ConstantUsedSaved).
void StoreCompiledFormula(const ParserState& parser, EquationState& equation, FormulaMode mode);

// The same three on a workbench's parser and equation.
inline bool CompileStoredFormula(Workbench& wb, FormulaMode mode, std::string text,
                                 CompileOutcome* outcome = nullptr) {
  return CompileStoredFormula(wb.Parser, wb, wb.SuppressDataWarnings, mode, std::move(text),
                              outcome);
}
inline bool CompileStoredFormula(Workbench& wb, FormulaMode mode,
                                 CompileOutcome* outcome = nullptr) {
  return CompileStoredFormula(wb.Parser, wb, wb.SuppressDataWarnings, mode, outcome);
}
inline void CompileDefaultTransposes(Workbench& wb) {
  CompileDefaultTransposes(wb.Parser, wb, wb.SuppressDataWarnings);
}

}  // namespace velmor
