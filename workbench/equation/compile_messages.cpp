/*
 * Joins the messages of one compilation into a single line of text.
 */
#include "workbench/equation/compile_messages.h"

namespace velmor {

std::string CompileMessagesText(const CompileOutcome& outcome) {
  std::string text;
  for (const CompileMessage& m : outcome.Messages) {
    if (!text.empty()) text += "; ";
    std::string line(m.Text);
    // The cast keeps characters above 127, negative where char is signed, from counting as control
    // codes.
    for (const char ch : m.Token) line += static_cast<unsigned char>(ch) < 32 ? ' ' : ch;
    const std::size_t last = line.find_last_not_of(' ');
    text += line.substr(0, last == std::string::npos ? 0 : last + 1);
  }
  return text;
}

}  // namespace velmor
