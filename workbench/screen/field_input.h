#pragma once
// Typed input in fields: the one-line editor and the boxed prompts for texts,
// whole numbers and reals, and the plain line prompt for a whole number.

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

void EditLine(Toolkit& ui, std::string& text, int maximum, bool keep_on_esc);
void InputText(Toolkit& ui, int style, int maximum, int column, int row, const std::string& prompt,
               std::string& text);
void InputInteger(Toolkit& ui, int style, const std::string& prompt, int& value);
void InputReal(Toolkit& ui, int style, const std::string& prompt, double& value, bool& ok);
void PromptInteger(Toolkit& ui, const std::string& prompt, int& value, bool& ok);

}  // namespace velmor
