#pragma once
// velmor's command-line mode: which words ask for a command rather than the
// interactive program, and the running of the command.

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

// False for no words (the interactive program) and for a single word that
// is neither an option nor a command name (the interactive program with
// that file read).
bool IsCommand(const std::vector<std::string>& words);

// Runs the command the words name; returns the exit status.
int RunCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
