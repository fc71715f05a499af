#pragma once
// How a command reports a failure on standard error and the exit status it
// ends with, the same for every command. Every line is passed through the
// terminal's sanitiser (VisibleText): a file name or a rejected field may
// hold any bytes, and none may reach the terminal as a command.

#include <ostream>
#include <string>

namespace velmor::cli {

// The command's words are wrong: the problem and where its help is, then
// kUsageError.
int UsageFailure(std::ostream& err, const std::string& command, const std::string& problem);

// A file cannot be read or written, or holds no valid input: the problem,
// then kInputError.
int InputFailure(std::ostream& err, const std::string& problem);

// A note for a script that goes on: "velmor: note: " and the text.
void CommandNote(std::ostream& err, const std::string& text);

}  // namespace velmor::cli
