#include <string>

#include "platform/text/number_reader.h"
#include "workbench/screen/field_input.h"

namespace velmor {

// The plain line prompt: the prompt at the cursor, a line typed with echo,
// read as a whole number after its leading blanks.
void PromptInteger(Toolkit& ui, const std::string& prompt, int& value, bool& ok) {
  ui.Screen().Write(prompt);
  std::string line = ui.Console().ReadLine(160);
  platform::StripLeadingSpaces(line);
  int number = 0;
  ok = platform::ParseWholeNumber(line, number);
  value = ok ? number : 0;
}

}  // namespace velmor
