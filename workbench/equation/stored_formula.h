#pragma once
// Compiling the stored formulas outside the DEFINE EQUATION screen: at
// start-up and when a data file brings its transposes and user equation.

#include <string>

#include "workbench/equation/compile_messages.h"
#include "workbench/equation/formula_mode.h"
#include "workbench/state/workbench.h"

namespace velmor {

// Copies text into the LineBuffer, tokenizes it and compiles it in the mode
// (CompileError is cleared first; the compiler's messages go to
// *outcome when given). On success the program and the upper-cased text go into the
// mode's slot (UserEquation / XdataTranspose / YdataTranspose and their
// code), for the user equation with ConstantUsedSaved := ConstantUsed, and the result is
// true. On failure the slot keeps its previous text and program and
// CompileError stays set.
bool CompileStoredFormula(Workbench& wb, FormulaMode mode, std::string text,
                          CompileOutcome* outcome = nullptr);

// The same for the mode's own stored text.
bool CompileStoredFormula(Workbench& wb, FormulaMode mode, CompileOutcome* outcome = nullptr);

// Start-up: compiles XdataTranspose and then YdataTranspose.
void CompileDefaultTransposes(Workbench& wb);

// Puts the LineBuffer and WorkCode into the mode's slot (and for the user
// equation saves
// ConstantUsed into ConstantUsedSaved).
void StoreCompiledFormula(Workbench& wb, FormulaMode mode);

}  // namespace velmor
