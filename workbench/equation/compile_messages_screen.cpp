/*
 * Puts compiler messages into the current window and sounds the tone once, after the last message,
 * if the outcome asks for it.
 */
#include "workbench/equation/compile_messages_screen.h"

#include <cstdint>

#include "workbench/screen/toolkit.h"

namespace velmor {

void WriteCompileMessage(platform::TextScreen& screen, std::string_view message,
                         std::string_view token_text) {
  screen.Write(message);
  for (const char ch : token_text) {
    // As an unsigned code, a glyph above 127 does not test as below 32.
    const auto code = static_cast<std::uint8_t>(ch);
    screen.Write(code < 32 ? static_cast<std::uint8_t>(' ') : code);
  }
  screen.WriteLine("");
}

void ShowCompileOutcome(Toolkit& ui, const CompileOutcome& outcome) {
  for (const CompileMessage& m : outcome.Messages)
    WriteCompileMessage(ui.Screen(), m.Text, m.Token);
  if (outcome.Beep) ui.Beep();
}

}  // namespace velmor
