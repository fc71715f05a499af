#pragma once
// The compiler's messages on the screen: one per line in the current window.

#include <string_view>

#include "platform/text/text_screen.h"
#include "workbench/equation/compile_messages.h"

namespace velmor {

class Toolkit;

// Writes the message and the token text after it, then ends the line.
// Control characters inside a joined token are shown as blanks so that they
// cannot move the cursor.
void WriteCompileMessage(platform::TextScreen& screen, std::string_view message,
                         std::string_view token_text = {});

// Writes every message of the outcome, then sounds its error tone.
void ShowCompileOutcome(Toolkit& ui, const CompileOutcome& outcome);

}  // namespace velmor
