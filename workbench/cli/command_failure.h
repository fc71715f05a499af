#pragma once
// How a command reports a failure on standard error and the exit status it
// ends with, the same for every command.

#include <ostream>
#include <string>

namespace velmor::cli {

// The command's words are wrong: the problem and where its help is, then
// kUsageError.
int UsageFailure(std::ostream& err, const std::string& command, const std::string& problem);

// A file cannot be read or written, or holds no valid input: the problem,
// then kInputError.
int InputFailure(std::ostream& err, const std::string& problem);

}  // namespace velmor::cli
