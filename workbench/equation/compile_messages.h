#pragma once
// The compiler's messages: what a compilation found, returned to the caller,
// which shows them one per line in its window or reports them as text.

#include <string>
#include <string_view>
#include <vector>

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

// One message and the text of the token it is about (empty for none).
struct CompileMessage {
  std::string_view Text;
  std::string Token;
};

// What one compilation found, in order; Beep: the screen sounds the error
// tone after the messages.
struct CompileOutcome {
  std::vector<CompileMessage> Messages;
  bool Beep = false;
};

// The messages as one line, "; " between them, each with its token text;
// control characters of a token become blanks.
std::string CompileMessagesText(const CompileOutcome& outcome);

}  // namespace velmor
