#pragma once
// The compiler's messages, written one per line to the current window.

#include <string>
#include <string_view>

#include "platform/text/text_screen.h"

namespace velmor {

inline constexpr std::string_view kOperatorNotFound = "Operator not found --> ";
inline constexpr std::string_view kErrorInNumber = "Error in number --> ";
inline constexpr std::string_view kUnrecognizedVariable = "Unrecognized variable --> ";
inline constexpr std::string_view kUnrecognizedConstant = "Unrecognized variable -->";
inline constexpr std::string_view kNoConstantsWarning = "Warning... no constants (C0-C9) are used";
inline constexpr std::string_view kYOnlyInTransposes =
    "Error...  Y is ONLY used in Transpose Definitions";
inline constexpr std::string_view kParenthesesError = "Parentheses error";
inline constexpr std::string_view kParenthesesMismatch = "Parentheses mismatch error";
inline constexpr std::string_view kFormulaTooLong = "Formula too long --> more than 80 tokens";

// Writes the message and the token text after it, then ends the line.
// Control characters inside a joined token are shown as blanks so that they
// cannot move the cursor.
void WriteCompileMessage(platform::TextScreen& screen, std::string_view message,
                         std::string_view token_text = {});

}  // namespace velmor
